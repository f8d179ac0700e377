#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

/// One thing a player can decide to do, such as a certain fight; numbered from 0 by its puzzle.
using Move = int;
using Route = std::vector<Move>;
using Dice = std::mt19937;

/// A game without chance, as the route search plays it. The same moves give the same game.
class Puzzle {
public:
    enum class Outcome {
        Done,
        /// Nothing changed, but the move may become possible.
        NotYet,
        /// Nothing changed, and the move is not worth trying again.
        Dropped,
    };

    virtual ~Puzzle() = default;

    virtual void Restart() = 0;
    virtual Outcome Try(Move move) = 0;
    virtual bool IsOver() const = 0;
    /// Higher is better, also in a game that is stuck; 10 should be about one percent.
    virtual double Score() const = 0;

    /// The moves a fair player would think of now, the most tempting first.
    virtual Route Suggest(Dice& dice) const = 0;
    /// Any move, for the search to try out somewhere.
    virtual Move AnyMove(Dice& dice) const = 0;
    /// Any few moves that only pay together, such as a door and the guard behind it.
    virtual Route AnyErrand(Dice& dice) const { return {AnyMove(dice)}; }
    /// For one of the few moves that decide much, such as a purchase: what to try in its place.
    virtual std::optional<Move> Variation(Move, Dice&) const { return std::nullopt; }

    virtual int MoveCount() const = 0;
    /// Unique, and the same after the content is edited.
    virtual std::string NameOf(Move move) const = 0;
};
