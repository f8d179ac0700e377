#pragma once

#include "route/RouteSearch.h"

#include <functional>

/// What a route finder's command line asks for.
struct RouteRequest {
    std::string goal = "classic";
    std::string routeFile;
    std::string scriptFile;
    RouteSearch::Options search;

    /// The whole of a main(): reads the command line over these defaults and calls `find`, which
    /// says whether the goal was met.
    int Serve(int argc, char** argv, const std::string& purpose,
              const std::vector<std::string>& goals,
              const std::function<bool(const RouteRequest&)>& find);

    /// Searches on from the route file, if there is one, and keeps the best route in it.
    Route Search(Puzzle& puzzle) const;
};
