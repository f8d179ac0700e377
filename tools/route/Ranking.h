#pragma once

#include "route/Puzzle.h"

/// Puts the moves that a player thinks of in order, the one he minds least first.
class Ranking {
public:
    /// A reluctance that keeps a move out.
    static constexpr double OUT_OF_THE_QUESTION = -1;

    /// Each reluctance is multiplied by up to `whim`, so that no two games are alike.
    Ranking(Dice& dice, double whim) : dice_(dice), whim_(1, whim) {}

    void Consider(Move move, double reluctance);
    Route Moves();

private:
    Dice& dice_;
    std::uniform_real_distribution<double> whim_;
    std::vector<std::pair<double, Move>> ranked_;
};
