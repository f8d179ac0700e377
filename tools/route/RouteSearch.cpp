/*
 * Improves a route by playing it again and again with small random changes. Disturbed alters a
 * copy of the current route and Play runs it through the puzzle. Improve then reads the score from
 * the state in which Play leaves that puzzle, so nothing may touch the puzzle in between. Play
 * returns the moves that were really made, suggested ones included, and an accepted result becomes
 * the plan that the next round disturbs.
 */
#include "route/RouteSearch.h"

#include "platform/base/Strings.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using Outcome = Puzzle::Outcome;

/// With more moves held up than this, the rest of a plan no longer makes sense.
constexpr std::size_t MAX_WAITING = 48;
constexpr int MAX_SEGMENT = 8;
constexpr double FINAL_COOLING = 0.02;

// Gives 0 to limit - 1. The limit must be above 0, since it is the divisor.
int Below(Dice& dice, std::ptrdiff_t limit) {
    return static_cast<int>(dice() % static_cast<unsigned>(limit));
}

double Chance(Dice& dice) {
    return static_cast<double>(dice()) / Dice::max();
}

void RetryWaiting(Puzzle& puzzle, Route& waiting, Route& made) {
    for (auto move = waiting.begin(); move != waiting.end() && !puzzle.IsOver();) {
        const Outcome outcome = puzzle.Try(*move);
        if (outcome == Outcome::NotYet) {
            ++move;
        } else if (outcome == Outcome::Dropped) {
            move = waiting.erase(move);
        } else {
            // The copy must come before the erase, which shifts later moves into this place.
            made.push_back(*move);
            waiting.erase(move);
            // The move just made may have opened an earlier one, so the search starts over. If A
            // needs B and both wait as A, B, then A is refused, B is made, and the second pass
            // makes A.
            move = waiting.begin();
        }
    }
}

void FollowPlan(Puzzle& puzzle, const Route& plan, Route& made) {
    Route waiting;
    for (const Move move : plan) {
        // Moves still waiting at this point are lost; only those in `made` count.
        if (puzzle.IsOver() || waiting.size() > MAX_WAITING) {
            return;
        }
        const Outcome outcome = puzzle.Try(move);
        if (outcome == Outcome::NotYet) {
            waiting.push_back(move);
        } else if (outcome == Outcome::Done) {
            made.push_back(move);
            RetryWaiting(puzzle, waiting, made);
        }
    }
}

void FollowSuggestions(Puzzle& puzzle, Dice& dice, std::size_t patience, Route& made) {
    for (; !puzzle.IsOver() && patience > 0; --patience) {
        const Route moves = puzzle.Suggest(dice);
        // Try makes the move as it tests it, so the search must stop at the first one done. The
        // rest were suggested for a state that has now passed.
        const auto done = std::ranges::find_if(
            moves, [&puzzle](Move move) { return puzzle.Try(move) == Outcome::Done; });
        if (done == moves.end()) {
            return;
        }
        made.push_back(*done);
    }
}

/// Moves a few neighbouring moves elsewhere, more often near than far.
void Shift(Route& route, Route::iterator first, Dice& dice) {
    const int wanted = Below(dice, 2) == 0 ? 1 : 1 + Below(dice, MAX_SEGMENT);
    const auto last = first + std::min<std::ptrdiff_t>(wanted, route.end() - first);
    // A random exponent favours short distances: in a route of 100 moves, 0.5 gives 10, and half
    // of all shifts go no further than that.
    const auto distance = static_cast<std::ptrdiff_t>(std::pow(route.size(), Chance(dice)));
    if (Below(dice, 2) == 0) {
        // Rotating swaps the segment with its neighbours, so no move is lost or doubled. The
        // distance is cut off at the ends of the route.
        std::rotate(first - std::min(distance, first - route.begin()), first, last);
    } else {
        std::rotate(first, last, last + std::min(distance, route.end() - last));
    }
}

/// Replaces, moves or drops the first move from `place` on that the puzzle has variations of.
void Vary(Route& route, Route::iterator place, const Puzzle& puzzle, Dice& dice) {
    for (auto move = place; move != route.end(); ++move) {
        if (const auto variation = puzzle.Variation(*move, dice)) {
            // One time in five the move is dropped. Otherwise it is equally likely to be replaced
            // or to stay as it is, and one that stays is always shifted, so that something
            // changes.
            if (Below(dice, 5) == 0) {
                route.erase(move);
                return;
            }
            const bool replaces = Below(dice, 2) == 0;
            *move = replaces ? *variation : *move;
            if (!replaces || Below(dice, 2) == 0) {
                Shift(route, move, dice);
            }
            return;
        }
    }
    Shift(route, place, dice);
}

/// Puts an errand just before one of its moves is made anyway, or anywhere.
void Insert(Route& route, Route::iterator place, const Route& errand, Dice& dice) {
    const auto known = std::ranges::find(route, errand[Below(dice, std::ssize(errand))]);
    // A single move is not put near its twin, as it would only stand right before itself.
    const bool isNear = errand.size() > 1 && known != route.end() && Below(dice, 2) == 0;
    route.insert(isNear ? known : place, errand.begin(), errand.end());
}

Route Disturbed(Route route, const Puzzle& puzzle, Dice& dice) {
    // Below cannot choose a place in an empty route.
    if (route.empty()) {
        return route;
    }
    enum Change { SHIFT, VARY, INSERT, REPLACE, ERASE, CUT };
    // The weights follow the order of Change and add up to 100, so each is a percentage.
    static std::discrete_distribution<int> changes{40, 12, 25, 8, 14, 1};
    const auto place = route.begin() + Below(dice, std::ssize(route));
    switch (changes(dice)) {
    case SHIFT:
        Shift(route, place, dice);
        break;
    case VARY:
        Vary(route, place, puzzle, dice);
        break;
    case INSERT:
        Insert(route, place, puzzle.AnyErrand(dice), dice);
        break;
    case REPLACE:
        *place = puzzle.AnyMove(dice);
        break;
    case ERASE:
        route.erase(place);
        break;
    default:
        route.erase(place, route.end());
    }
    return route;
}

} // namespace

Route RouteSearch::Play(Puzzle& puzzle, const Route& plan, Dice& dice, std::size_t patience) {
    puzzle.Restart();
    Route made;
    FollowPlan(puzzle, plan, made);
    FollowSuggestions(puzzle, dice, patience, made);
    return made;
}

Route RouteSearch::Improve(Puzzle& puzzle, const Route& plan, const Options& options) {
    Dice dice(options.seed);
    Route current = Play(puzzle, plan, dice);
    double currentScore = puzzle.Score();
    Route best = current;
    double bestScore = currentScore;
    for (int round = 0; round < options.rounds; ++round) {
        // Falls smoothly from the full temperature towards a fiftieth of it: from 2, it is about
        // 0.28 halfway and nears 0.04 at the end. The factor 1.0 keeps the division from being
        // done in integers.
        const double temperature =
            options.temperature * std::pow(FINAL_COOLING, 1.0 * round / options.rounds);
        Route tried = Play(puzzle, Disturbed(current, puzzle, dice), dice, options.patience);
        const double score = puzzle.Score();
        // An equal or better score gives at least 1, which Chance never exceeds, so it is always
        // accepted. A loss of 2 passes with a chance of about 37% at temperature 2, and
        // practically never at 0.04.
        if (Chance(dice) > std::exp((score - currentScore) / temperature)) {
            continue;
        }
        // This may be a step down, which is why the best route is kept apart.
        current = std::move(tried);
        currentScore = score;
        if (score > bestScore) {
            best = current;
            bestScore = score;
        }
    }
    return best;
}

std::string RouteSearch::ToText(const Puzzle& puzzle, const Route& route) {
    std::string text;
    for (const Move move : route) {
        text += puzzle.NameOf(move) + "\n";
    }
    return text;
}

Route RouteSearch::FromText(const Puzzle& puzzle, const std::string& text) {
    std::map<std::string, Move> moves;
    for (Move move = 0; move < puzzle.MoveCount(); ++move) {
        // If two moves share a name, the later one is read back.
        moves[puzzle.NameOf(move)] = move;
    }
    Route route;
    for (const std::string& name : Strings::Split(text, '\n')) {
        if (moves.contains(name)) {
            route.push_back(moves.at(name));
        }
    }
    return route;
}
