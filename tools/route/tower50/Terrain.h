#pragma once

#include "route/tower50/Blueprint.h"
#include "route/tower50/CellSet.h"

#include <optional>

/// The board of a 50-floor game: what stands where, which steps hurt, and where the hero can go.
/// Unlike a Territory it can shrink, as gates fall behind the hero and monsters step into his way.
class Terrain {
public:
    struct Floor {
        CellSet walls;
        CellSet bricks;
        CellSet lava;
        CellSet stairs;
        CellSet triggers;
        /// Doors, monsters, items, people and hidden walls.
        CellSet occupied;
        CellSet items;
        /// Where stairs and flights that the hero can take put him down.
        CellSet entries;

        /// Where a step costs life.
        CellSet painful;
        /// Where a step makes a monster fall back.
        CellSet startling;
        /// Empty, and nothing happens there.
        CellSet calm;
        /// The entries, and the calm cells that they lead to.
        CellSet reach;

        CellSet Empty() const { return CellSet::All() - walls - occupied - stairs; }
    };

    /// A walk that is calm but for some painful steps.
    struct Way {
        Spot end;
        int hurt = 0;
        std::vector<Spot> steps = {};
    };

    explicit Terrain(const Blueprint& tower);

    const Floor& operator[](int floor) const { return floors_[floor - Blueprint::LOWEST]; }
    bool IsActive(int piece) const { return pieces_[piece].state == State::Active; }
    bool IsGone(int piece) const { return pieces_[piece].state == State::Gone; }
    Spot SpotOf(int piece) const { return pieces_[piece].spot; }
    CellSet CellsOf(int piece) const;
    /// The active piece on a cell, or NONE.
    int PieceAt(Spot spot) const;

    void Remove(int piece) { Change(piece, State::Gone); }
    void SetActive(int piece, bool active);
    void RemoveWalls(int floor, CellSet cells);
    void AddEntry(Spot spot);
    /// Whether magic and squeezes pass the hero by.
    void SetWarded(bool warded);
    /// Lets the monsters beside a step fall back from it.
    void Startle(Spot step);
    /// A floor that has changed since it was last marked as seen.
    std::optional<int> UnseenFloor(int preferred) const;
    void MarkSeen(int floor) { unseen_ &= ~BitOf(floor); }

    int MagicAt(Spot spot) const;
    /// The life that a step takes from a hero who has `life`.
    int HurtAt(Spot spot, int life) const;
    /// Whether the hero can go to any entry of any floor, and come back.
    bool IsAtLarge(Spot hero) const { return (*this)[hero.floor].reach.Has(hero.cell); }
    CellSet RegionOf(Spot hero) const { return CellSet(hero.cell).Flood((*this)[hero.floor].calm); }
    /// The least painful way to stand on one of `goals`.
    std::optional<Way> FindWay(Spot hero, int life, int floor, CellSet goals) const;

private:
    enum class State : std::uint8_t { Active, Hidden, Gone };

    struct Placed {
        State state = State::Hidden;
        Spot spot;
    };

    static std::uint64_t BitOf(int floor) { return 1ULL << (floor - Blueprint::LOWEST); }
    static int SlotOf(Spot spot);

    Floor& Edit(int floor) { return floors_[floor - Blueprint::LOWEST]; }
    void Change(int piece, State state);
    void Survey(int floor);
    void SurveyHazards(int floor);
    int SqueezeRate(Spot spot, Cell side) const;
    std::optional<Way> Cross(Way start, CellSet region, int life, CellSet goals) const;

    const Blueprint* tower_;
    std::array<Floor, Blueprint::FLOOR_COUNT> floors_;
    std::vector<Placed> pieces_;
    std::vector<std::int16_t> occupants_;
    std::uint64_t unseen_ = 0;
    bool warded_ = false;
};
