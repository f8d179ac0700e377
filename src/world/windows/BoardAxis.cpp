/*
 * Keeps a board's offset between min_, where its far edge meets the viewport's, and max_, where
 * its near edge does. For a board of 1000 in a viewport of 400 these are -600 and 0.
 */
#include "world/windows/BoardAxis.h"

#include <algorithm>

namespace Deepward {
namespace {

constexpr float BONUES_DISTANCE = 200;
constexpr float DRAG_FORCE_MULTIPLIER = 0.2F;
constexpr float RECOVER_SPEED = 600;

} // namespace

BoardAxis::BoardAxis(float board, float viewport) : viewport_(viewport), min_(viewport - board) {
    // A smaller board has a single resting place: 200 in 400 gives 100 for both bounds.
    if (board < viewport) {
        min_ = max_ = (viewport - board) / 2;
    }
}

float BoardAxis::Centring(float cellStart, float cellLength) const {
    const float half = viewport_ / 2;
    if (cellStart < half) {
        return max_;
    }
    if (cellStart + cellLength + min_ > half) {
        return min_;
    }
    // With those bounds, a cell of 100 that starts at 300 gives 200 - 350 = -150.
    return half - (cellStart + cellLength / 2);
}

float BoardAxis::Dragged(float position, float delta) const {
    // Beyond a bound the pull is damped: at 10 past max_, a drag of 50 moves the board by only 10.
    const float factor = position < min_ || position > max_ ? DRAG_FORCE_MULTIPLIER : 1;
    return std::clamp(position + delta * factor, min_ - BONUES_DISTANCE, max_ + BONUES_DISTANCE);
}

float BoardAxis::SprungBack(float position, float seconds) const {
    const float step = seconds * RECOVER_SPEED;
    // The inner clamp finds the target, the outer one limits the step. From 50 with max_ at 0,
    // 0.05 seconds allow 30, so the result is 20; a position within the bounds stays put.
    return std::clamp(std::clamp(position, min_, max_), position - step, position + step);
}

} // namespace Deepward
