/*
 * Tracks where the hero can walk by flooding outwards from his start, and finds his way to a
 * piece. Remove, SetActive and SetWall only alter cells and note them as changed; Grow must follow
 * before newly opened ground counts. Pieces stop the flood and are marked as met, except that
 * stairs carry it on to their landing. FirstLeg does not use the flooded area but searches the
 * occupants afresh.
 */
#include "route/Territory.h"

#include "platform/base/Error.h"

#include <algorithm>
#include <queue>

namespace {

constexpr int NONE = TowerMap::NONE;
// Must differ from NONE, which marks an open cell, and from piece numbers, which start at 0.
constexpr int WALL = -2;

/// What a change of floor is worth, in steps.
constexpr int STAIRS_STEPS = 5;
// At these rates a flight costs as much as five stairs, not counting the steps between them.
constexpr int FLIGHT_STEPS = 25;

} // namespace

Territory::Territory(const TowerMap& map, Spot start)
    : map_(&map), states_(map.Pieces().size(), State::Hidden), met_(map.Pieces().size()),
      reached_(map.CellCount()), occupants_(map.CellCount(), NONE) {
    for (int cell = 0; cell < map.CellCount(); ++cell) {
        SetWall(cell, !map.WallAt(cell).empty());
    }
    for (int piece = 0; piece < std::ssize(states_); ++piece) {
        SetActive(piece, map.Pieces()[piece].active);
    }
    // Nothing is reached yet, so the flood from the start finds all of these cells by itself.
    changedCells_.clear();
    Enter(map.IndexOf(start));
    Grow();
}

void Territory::Remove(int piece) {
    Change(piece, State::Gone);
}

void Territory::SetActive(int piece, bool active) {
    // A piece that is gone stays gone, whatever is switched later.
    if (!IsGone(piece)) {
        Change(piece, active ? State::Active : State::Hidden);
    }
}

void Territory::Change(int piece, State state) {
    states_[piece] = state;
    const int cell = map_->IndexOf(map_->Pieces()[piece].spot);
    if (state == State::Active) {
        occupants_[cell] = static_cast<std::int16_t>(piece);
        reached_[cell] = false;
    } else if (occupants_[cell] == piece) {
        occupants_[cell] = NONE;
    }
    changedCells_.push_back(cell);
}

void Territory::SetWall(int cell, bool isWall) {
    // Opening a cell that is no wall does nothing, so a piece standing there is kept.
    if (isWall || occupants_[cell] == WALL) {
        occupants_[cell] = static_cast<std::int16_t>(isWall ? WALL : NONE);
        reached_[cell] = false;
        changedCells_.push_back(cell);
    }
}

void Territory::Grow() {
    for (const int cell : changedCells_) {
        if (BordersOnReached(cell)) {
            Enter(cell);
        }
    }
    changedCells_.clear();
    // Enter appends to the queue during the loop, so it goes by index; an iterator could become
    // invalid.
    for (std::size_t next = 0; next < queue_.size(); ++next) {
        for (const int cell : map_->Around(queue_[next])) {
            Enter(cell);
        }
    }
    queue_.clear();
}

void Territory::Enter(int cell) {
    if (cell == NONE || reached_[cell] || occupants_[cell] == WALL) {
        return;
    }
    const int piece = occupants_[cell];
    if (piece == NONE) {
        reached_[cell] = true;
        queue_.push_back(cell);
    } else if (!met_[piece]) {
        // Set before following the stairs, or two stairs that land on each other would call Enter
        // without end. It also keeps each piece in the list just once.
        met_[piece] = true;
        if (IsStairs(piece)) {
            Enter(map_->IndexOf(map_->Pieces()[piece].Landing()));
        } else {
            metInOrder_.push_back(piece);
        }
    }
}

bool Territory::BordersOnReached(int cell) const {
    return std::ranges::any_of(map_->Around(cell),
                               [this](int other) { return other != NONE && reached_[other]; });
}

bool Territory::IsStairs(int piece) const {
    return piece >= 0 && map_->Pieces()[piece].kind == Piece::Kind::Stairs;
}

std::optional<Territory::Leg> Territory::FirstLeg(Spot from, int piece, Flights flights,
                                                  int highestFloor) const {
    struct Way {
        int steps;
        int cell;
        std::optional<Leg> first;

        // Turned round because the priority queue yields its largest element, and the shortest way
        // is wanted first.
        bool operator<(const Way& other) const { return steps > other.steps; }
    };
    std::priority_queue<Way> ways;
    ways.push({0, map_->IndexOf(from), {}});
    std::vector<bool> seen(occupants_.size());
    while (!ways.empty()) {
        const Way way = ways.top();
        ways.pop();
        // A cell can be queued by several ways; the first one taken out is the shortest.
        if (seen[way.cell]) {
            continue;
        }
        seen[way.cell] = true;
        for (const int cell : map_->Around(way.cell)) {
            // Beyond the edge counts as wall, since NONE as an occupant would mean an open cell.
            const int occupant = cell == NONE ? WALL : occupants_[cell];
            if (occupant == piece) {
                // Still empty if no stairs or flight were needed. The piece must be active, or it
                // occupies no cell and the search fails.
                return way.first;
            }
            if (occupant == NONE) {
                ways.push({way.steps + 1, cell, way.first});
            } else if (IsStairs(occupant)) {
                const Piece& stairs = map_->Pieces()[occupant];
                // Who stands on stairs, as after a flight, must first step off them.
                const Spot tap = stairs.spot == from ? map_->SpotOf(way.cell) : stairs.spot;
                // Only the first change of floor is kept; later ones pass it on unchanged.
                ways.push({way.steps + STAIRS_STEPS, map_->IndexOf(stairs.Landing()),
                           way.first.value_or(Leg{false, tap})});
            }
        }
        for (const Spot landing : flights(*map_, map_->SpotOf(way.cell).floor, highestFloor)) {
            ways.push({way.steps + FLIGHT_STEPS, map_->IndexOf(landing),
                       way.first.value_or(Leg{true, landing})});
        }
    }
    Fail("no way leads from floor {} to {}", from.floor, map_->Pieces()[piece].name);
}
