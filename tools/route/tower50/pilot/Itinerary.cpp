/*
 * Finds the cheapest journey between two spots by a best-first search over calm cells, stairs and
 * flights, across floors. Every queued Journey carries the part walked on the first floor, which
 * stops growing once that floor is left. Plan returns that part alone, so a caller has to plan
 * again after a change of floor.
 */
#include "route/tower50/pilot/Itinerary.h"

#include "platform/base/Error.h"

#include <queue>
#include <set>

namespace {

/// What a change of floor is worth, in steps.
constexpr int STAIRS_STEPS = 6;
constexpr int FLIGHT_STEPS = 15;

struct Journey {
    int steps = 0;
    Spot end;
    Itinerary start;

    // Turned round, because a priority_queue puts its greatest element on top and the fewest steps
    // must come first.
    bool operator<(const Journey& other) const { return steps > other.steps; }

    Journey Walking(Cell cell) const {
        Journey next{steps + 1, {end.floor, cell}, start};
        // Cells are noted only until the first change of floor, even if the journey later comes
        // back.
        if (start.arrives) {
            next.start.cells.push_back(cell);
        }
        return next;
    }

    // Stairs three cells away cost 3 + 6 = 9 steps, and a flight from the same cell 3 + 15 = 18.
    // Stairs leave `flight` unset, as their cell is already the last in `cells`.
    Journey Leaving(Spot landing, bool byFlight) const {
        Journey next{steps + (byFlight ? FLIGHT_STEPS : STAIRS_STEPS), landing, start};
        if (start.arrives && byFlight) {
            next.start.flight = landing.floor;
        }
        next.start.arrives = false;
        return next;
    }
};

/// Flying down ends on a floor's way up, and flying up on its way down.
std::vector<Spot> FlightsFrom(const Tower50Game& game, Spot from) {
    const CellSet stairs = game.terrain[from.floor].stairs;
    std::vector<Spot> landings;
    // Flights start on or beside stairs, and from no floor below 0.
    if (from.floor < 0 || !(stairs | stairs.Beside()).Has(from.cell)) {
        return landings;
    }
    for (int floor = 0; floor <= game.ascent.highestFloor; ++floor) {
        if (floor != from.floor && Blueprint::IsFlyable(floor)) {
            const char* name = floor < from.floor ? "StairsUp" : "StairsDown";
            landings.push_back(game.terrain.SpotOf(game.tower.Get(floor, name)));
        }
    }
    return landings;
}

} // namespace

Itinerary Itinerary::Plan(const Tower50Game& game, Spot from, Spot to) {
    std::priority_queue<Journey> open;
    open.push({.end = from});
    std::set<Spot> seen;
    while (!open.empty()) {
        const Journey journey = open.top();
        open.pop();
        if (journey.end == to) {
            return journey.start;
        }
        // A spot may be queued several times; the first to come out is the cheapest, so later ones
        // are dropped.
        if (!seen.insert(journey.end).second) {
            continue;
        }
        const Terrain::Floor& floor = game.terrain[journey.end.floor];
        const CellSet beside = CellSet(journey.end.cell).Beside();
        for (const Cell cell : beside& floor.calm) {
            open.push(journey.Walking(cell));
        }
        for (const Cell cell : beside& floor.stairs) {
            const int stairs = game.terrain.PieceAt({journey.end.floor, cell});
            open.push(journey.Walking(cell).Leaving(game.tower.FactsOf(stairs).landing, false));
        }
        for (const Spot landing : FlightsFrom(game, journey.end)) {
            open.push(journey.Leaving(landing, true));
        }
    }
    Fail("no calm way leads from {},{} of floor {} to {},{} of floor {}", from.cell.x, from.cell.y,
         from.floor, to.cell.x, to.cell.y, to.floor);
}
