#pragma once

#include "route/Puzzle.h"

/// Looks for a good route by simulated annealing: it disturbs the route it has, plays the result,
/// and keeps it when it scores better or, early on, not much worse.
namespace RouteSearch {

/// Ends a game whose suggestions go round in a circle.
constexpr std::size_t MAX_ROUTE = 5000;

struct Options {
    int rounds = 100'000;
    unsigned seed = 1;
    /// The loss of score that is readily accepted at the start.
    double temperature = 2;
    /// How many suggestions a round may follow when its plan runs out.
    std::size_t patience = MAX_ROUTE;
};

/// Plays a plan from the start and gives the moves that were made. A move that is not possible yet
/// is made as soon as it is; when the plan runs out, the puzzle's suggestions are followed.
Route Play(Puzzle& puzzle, const Route& plan, Dice& dice, std::size_t patience = MAX_ROUTE);

/// The best route found, starting from `plan`, which may be empty.
Route Improve(Puzzle& puzzle, const Route& plan, const Options& options);

/// A route as text, a move's name on each line. Reading skips the names that the puzzle lacks.
std::string ToText(const Puzzle& puzzle, const Route& route);
Route FromText(const Puzzle& puzzle, const std::string& text);

} // namespace RouteSearch
