#include "app/Application.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Time.h"
#include "route/RouteSearch.h"
#include "route/tower24/pilot/Tower24Pilot.h"
#include "support/TempDir.h"
#include "tower/achievements/AchievementBook.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace {

struct Request {
    std::string goal = "classic";
    std::string routeFile;
    std::string scriptFile;
    RouteSearch::Options search;
};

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

void Record(Tower24Puzzle& puzzle, const Route& route, const std::string& scriptFile) {
    const TempDir data;
    Driver driver;
    const Application application({.dataDir = data.Path(), .serviceSeed = 1});
    Tower24Pilot pilot(puzzle, driver);
    try {
        pilot.Fly(route);
    } catch (const std::exception& error) {
        Files::Write(scriptFile + ".failed", pilot.Script());
        Fail("{}; {}.failed plays up to there", error.what(), scriptFile);
    }
    Files::Write(scriptFile, pilot.Script());
    fmt::print("played in {:.0f} minutes; achievements:", Time::Elapsed() / 60);
    for (const auto& [id, earned] : AchievementBook::Of("24")->GetAll()) {
        fmt::print(" {}", id);
    }
    fmt::print("\n");
}

bool Find(const Request& request) {
    Tower24Puzzle puzzle(Goal::Named(request.goal));
    Route route;
    if (Files::Exists(request.routeFile)) {
        route = RouteSearch::FromText(puzzle, Files::Read(request.routeFile));
    }
    route = RouteSearch::Improve(puzzle, route, request.search);
    if (!request.routeFile.empty()) {
        Files::Write(request.routeFile, RouteSearch::ToText(puzzle, route));
    }
    Report(puzzle, route);
    if (puzzle.IsGoalMet() && !request.scriptFile.empty()) {
        Record(puzzle, route, request.scriptFile);
    }
    return puzzle.IsGoalMet();
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> goals;
    for (const Goal& goal : Goal::All()) {
        goals.push_back(goal.name);
    }
    Request request;
    CLI::App app("Finds a way through the 24-floor tower.");
    app.add_option("goal", request.goal, "What to aim for")->check(CLI::IsMember(goals));
    app.add_option("--route", request.routeFile, "A route to start from, and to keep the best in");
    app.add_option("--script", request.scriptFile, "Play the route and record it for the driver");
    app.add_option("--rounds", request.search.rounds, "How many routes to try");
    app.add_option("--seed", request.search.seed, "Another seed gives another search");
    app.add_option("--temperature", request.search.temperature, "How boldly to search");
    CLI11_PARSE(app, argc, argv);
    try {
        return Find(request) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
