#include "route/RouteSearch.h"

#include "platform/base/Strings.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using Outcome = Puzzle::Outcome;

/// With more moves held up than this, the rest of a plan no longer makes sense.
constexpr std::size_t MAX_WAITING = 48;
/// Ends a game whose suggestions go round in a circle.
constexpr std::size_t MAX_ROUTE = 5000;
constexpr int MAX_SEGMENT = 8;
constexpr double FINAL_COOLING = 0.02;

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
            made.push_back(*move);
            waiting.erase(move);
            move = waiting.begin();
        }
    }
}

void FollowPlan(Puzzle& puzzle, const Route& plan, Route& made) {
    Route waiting;
    for (const Move move : plan) {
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

void FollowSuggestions(Puzzle& puzzle, Dice& dice, Route& made) {
    while (!puzzle.IsOver() && made.size() < MAX_ROUTE) {
        const Route moves = puzzle.Suggest(dice);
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
    const auto distance = static_cast<std::ptrdiff_t>(std::pow(route.size(), Chance(dice)));
    if (Below(dice, 2) == 0) {
        std::rotate(first - std::min(distance, first - route.begin()), first, last);
    } else {
        std::rotate(first, last, last + std::min(distance, route.end() - last));
    }
}

Route Disturbed(Route route, const Puzzle& puzzle, Dice& dice) {
    if (route.empty()) {
        return route;
    }
    enum Change { SHIFT, INSERT, REPLACE, ERASE, CUT };
    static std::discrete_distribution<int> changes{55, 20, 12, 12, 1};
    const auto place = route.begin() + Below(dice, std::ssize(route));
    switch (changes(dice)) {
    case SHIFT:
        Shift(route, place, dice);
        break;
    case INSERT:
        route.insert(place, puzzle.AnyMove(dice));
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

Route RouteSearch::Play(Puzzle& puzzle, const Route& plan, Dice& dice) {
    puzzle.Restart();
    Route made;
    FollowPlan(puzzle, plan, made);
    FollowSuggestions(puzzle, dice, made);
    return made;
}

Route RouteSearch::Improve(Puzzle& puzzle, const Route& plan, const Options& options) {
    Dice dice(options.seed);
    Route current = Play(puzzle, plan, dice);
    double currentScore = puzzle.Score();
    Route best = current;
    double bestScore = currentScore;
    for (int round = 0; round < options.rounds; ++round) {
        const double temperature =
            options.temperature * std::pow(FINAL_COOLING, 1.0 * round / options.rounds);
        Route tried = Play(puzzle, Disturbed(current, puzzle, dice), dice);
        const double score = puzzle.Score();
        if (Chance(dice) > std::exp((score - currentScore) / temperature)) {
            continue;
        }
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
