/*
 * Fills a request from the command line, hands it to the caller's finder, and offers that finder a
 * search that can carry on from a saved route.
 */
#include "route/RouteRequest.h"

#include "platform/base/Files.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int RouteRequest::Serve(int argc, char** argv, const std::string& purpose,
                        const std::vector<std::string>& goals,
                        const std::function<bool(const RouteRequest&)>& find) {
    CLI::App app(purpose);
    app.add_option("goal", goal, "What to aim for")->check(CLI::IsMember(goals));
    app.add_option("--route", routeFile, "A route to start from, and to keep the best in");
    app.add_option("--script", scriptFile, "Play the route and record it for the driver");
    app.add_option("--rounds", search.rounds, "How many routes to try");
    app.add_option("--seed", search.seed, "Another seed gives another search");
    app.add_option("--temperature", search.temperature, "How boldly to search");
    // Returns from Serve by itself on a bad command line or a call for help, so the finder is not
    // run then.
    CLI11_PARSE(app, argc, argv);
    try {
        return find(*this) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

Route RouteRequest::Search(Puzzle& puzzle) const {
    Route route;
    if (Files::Exists(routeFile)) {
        route = RouteSearch::FromText(puzzle, Files::Read(routeFile));
    }
    // Without a file the search starts from an empty route. The result replaces the route that was
    // read, so the next run goes on from there.
    route = RouteSearch::Improve(puzzle, route, search);
    if (!routeFile.empty()) {
        Files::Write(routeFile, RouteSearch::ToText(puzzle, route));
    }
    return route;
}
