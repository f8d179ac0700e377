#include "route/Goals.h"
#include "route/RouteRequest.h"
#include "route/script/Recording.h"
#include "route/tower50/Tower50Report.h"
#include "route/tower50/pilot/Tower50Pilot.h"

namespace {

/// Suggestions are slow in so large a tower, and a plan that needs many of them is a poor one.
constexpr RouteSearch::Options SEARCH = {.temperature = 8, .patience = 12};

bool Find(const RouteRequest& request) {
    Tower50Puzzle puzzle(Ambition::Named(request.goal));
    puzzle.game.lends = true;
    const Route route = request.Search(puzzle);
    Report(puzzle, route);
    if (puzzle.IsGoalMet() && !request.scriptFile.empty()) {
        Record<Tower50Pilot>(puzzle, route, request.scriptFile, "50");
    }
    return puzzle.IsGoalMet();
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> goals = Goals::Names(Ambition::All());
    return RouteRequest{.search = SEARCH}.Serve(
        argc, argv, "Finds a way through the 50-floor tower.", goals, Find);
}
