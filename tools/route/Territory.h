#pragma once

#include "route/TowerMap.h"

#include <cstdint>
#include <optional>

/// Which pieces still stand, and the part of the tower where the hero can walk for free. It only
/// grows: a piece that appears is taken not to cut the hero off from where he has been.
class Territory {
public:
    /// One tap on the way somewhere: on a cell, mostly stairs, or on a floor in the flight window.
    struct Leg {
        bool isFlight = false;
        Spot tap;
    };

    /// Where a flight from one floor to another ends, if it is allowed.
    using Flights = std::vector<Spot> (*)(const TowerMap& map, int from, int highestFloor);

    Territory(const TowerMap& map, Spot start);

    bool IsActive(int piece) const { return states_[piece] == State::Active; }
    bool IsGone(int piece) const { return states_[piece] == State::Gone; }
    /// Whether the piece stands and the hero can walk up to it.
    bool CanTouch(int piece) const { return IsActive(piece) && met_[piece]; }
    /// Every piece that the hero could ever walk up to, stairs aside, the first met first.
    const std::vector<int>& Met() const { return metInOrder_; }

    void Remove(int piece);
    void SetActive(int piece, bool active);
    void SetWall(int cell, bool isWall);
    /// Walks into whatever the changes since the last call have opened.
    void Grow();

    /// The first leg of the shortest way to a piece; none when the hero can walk straight to it.
    std::optional<Leg> FirstLeg(Spot from, int piece, Flights flights, int highestFloor) const;

private:
    enum class State : std::uint8_t { Active, Hidden, Gone };

    void Change(int piece, State state);
    void Enter(int cell);
    bool BordersOnReached(int cell) const;
    bool IsStairs(int piece) const;

    const TowerMap* map_;
    std::vector<State> states_;
    std::vector<std::uint8_t> met_;
    std::vector<int> metInOrder_;
    std::vector<std::uint8_t> reached_;
    /// By cell: a piece, NONE or WALL.
    std::vector<std::int16_t> occupants_;
    std::vector<int> changedCells_;
    std::vector<int> queue_;
};
