/*
 * Searches for a route that meets the named goal, prints how the hero fares along it and, on
 * request, records it as a script. RouteRequest handles the command line and calls Find with the
 * result. One puzzle serves the search, the report and the recording, and each replay starts it
 * afresh.
 */
#include "route/Goals.h"
#include "route/RouteRequest.h"
#include "route/script/Recording.h"
#include "route/tower24/pilot/Tower24Pilot.h"

#include <fmt/core.h>

namespace {

void PrintHero(const std::string& moment, const Climb& climb) {
    const HeroStats& hero = climb.hero;
    fmt::print("{:<9} life {:>6}  attack {:>4}  defence {:>4}  level {:>3}  gold {:>4}  "
               "experience {:>4}  keys {}/{}/{}\n",
               moment, hero.HP, hero.ATK, hero.DEF, hero.LEVEL, hero.GOLD, hero.EXP, climb.keys[0],
               climb.keys[1], climb.keys[2]);
}

/// Shows the hero as he first comes to each floor, which is what balancing goes by.
void Report(Tower24Puzzle& puzzle, const Route& route) {
    puzzle.Restart();
    const Climb& climb = puzzle.GetClimb();
    for (const Move move : route) {
        // Read before the move, because climb refers to the puzzle's live state. A row shows the
        // hero after the whole move, loose items included.
        const int highest = climb.highestFloor;
        puzzle.Try(move);
        if (climb.highestFloor > highest) {
            PrintHero(fmt::format("floor {}", climb.highestFloor), climb);
        }
    }
    PrintHero(puzzle.IsGoalMet() ? "won" : "stuck", climb);
    fmt::print("{} moves, effort {}, {} harmless kills, drains from {} to {}\n", route.size(),
               climb.effort, climb.harmlessKills, climb.leastDrain, climb.greatestDrain);
}

bool Find(const RouteRequest& request) {
    Tower24Puzzle puzzle(Goal::Named(request.goal));
    const Route route = request.Search(puzzle);
    // The report replays the route from the start, so the IsGoalMet calls below judge this route
    // and not whatever the search tried last.
    Report(puzzle, route);
    if (puzzle.IsGoalMet() && !request.scriptFile.empty()) {
        Record<Tower24Pilot>(puzzle, route, request.scriptFile, "24");
    }
    return puzzle.IsGoalMet();
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> goals = Goals::Names(Goal::All());
    return RouteRequest().Serve(argc, argv, "Finds a way through the 24-floor tower.", goals, Find);
}
