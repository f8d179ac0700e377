/*
 * Weights each reluctance by a random whim and sorts upwards; equal weights fall back to the lower
 * move number.
 */
#include "route/Ranking.h"

#include <algorithm>

void Ranking::Consider(Move move, double reluctance) {
    if (reluctance >= 0) {
        ranked_.emplace_back(reluctance * whim_(dice_), move);
    }
}

Route Ranking::Moves() {
    std::ranges::sort(ranked_);
    Route moves(ranked_.size());
    std::ranges::transform(ranked_, moves.begin(), &std::pair<double, Move>::second);
    return moves;
}
