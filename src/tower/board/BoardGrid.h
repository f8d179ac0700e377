#pragma once

#include "platform/engine/Component.h"
#include "platform/path/PathGrid.h"
#include "tower/board/Board.h"
#include "tower/board/GameTile.h"

#include <array>

class Tilemap;

/// On a floor of either tower: turns its walls and objects into the path finder's grid, and a tap
/// on a cell into a move of the hero.
class BoardGrid : public Component, public PathGrid {
public:
    /// A tap leads round whatever stands in the way; the pad goes straight.
    static constexpr float TAP_INFLUENCE = 1000;
    static constexpr float PAD_INFLUENCE = 1;

    /// Builds the grid now.
    void DoRefresh();
    /// Builds it shortly, once however often it is asked.
    void Refresh();

    void OnTileClick(Cell cell, bool useController, bool checkMoveLock = true);
    void ShowGridClickEffect(Cell cell) const;

    /// Whether the cell is a wall.
    bool HasTile(Cell cell) const;
    bool HasEntity(Cell cell) const { return GetGameTile(cell).weighting > 0; }
    const GameTile& GetGameTile(Cell cell) const { return tiles.at(cell.x).at(cell.y); }

protected:
    /// `floorElements` are the groups whose objects stand on the grid; a later one wins a cell.
    explicit BoardGrid(std::vector<std::string> floorElements);

    /// Takes the floor's walls, without which it answers no taps. False when it has none.
    bool FindWalls();
    /// Puts an object of a group on its cell.
    virtual void Place(const std::string& group, Node& object, Cell cell);
    virtual void OnGridBuilt() {}
    void Update() override;

    Handle<Tilemap> wallTilemap;

private:
    void PlaceGroup(const std::string& group);

    std::vector<std::string> floorElements;
    std::array<std::array<GameTile, Board::SIZE>, Board::SIZE> tiles;
};
