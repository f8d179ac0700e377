#pragma once

#include "platform/base/Geometry.h"

#include <array>
#include <map>
#include <string>
#include <vector>

/// A cell of a floor.
struct Spot {
    int floor = 0;
    Cell cell;

    auto operator<=>(const Spot&) const = default;
};

/// An object as its floor file places it.
struct Piece {
    enum class Kind { Door, Stairs, Monster, Item, Npc, Trigger, StepTrigger, HiddenWall };

    Kind kind = Kind::Item;
    std::string name;
    Spot spot;
    bool active = true;
    std::map<std::string, std::string> fields;

    /// A missing field reads as "", 0 or false.
    std::string Text(const std::string& field) const;
    int Number(const std::string& field) const;
    bool Flag(const std::string& field) const { return Text(field) == "true"; }
    /// Where stairs lead.
    Spot Landing() const;
};

/// A whole tower as it is before the game begins. Its cells are numbered, and so are its pieces.
class TowerMap {
public:
    static constexpr int SIZE = 11;
    static constexpr int NONE = -1;

    /// Reads what tools/content/floors.py prints. Of a floor's variants ("_ancient"), the first of
    /// `variants` that exists is used, and else the plain floor.
    explicit TowerMap(const std::string& jsonFile, const std::vector<std::string>& variants = {});

    const std::vector<Piece>& Pieces() const { return pieces_; }
    /// By a story's path, such as "Doors/Gate"; NONE when the floor has no such piece.
    int Find(int floor, const std::string& path) const;

    int CellCount() const { return static_cast<int>(walls_.size()); }
    int IndexOf(Spot spot) const;
    Spot SpotOf(int index) const;
    /// The wall's picture, or "" for an open cell.
    const std::string& WallAt(int index) const { return walls_[index]; }
    /// The four cells around; NONE beyond the edge.
    const std::array<int, 4>& Around(int index) const { return around_[index]; }

private:
    void LinkCells();

    std::vector<int> floors_;
    std::vector<std::string> walls_;
    std::vector<std::array<int, 4>> around_;
    std::vector<Piece> pieces_;
    std::map<std::pair<int, std::string>, int> byName_;
};
