/*
 * Computes gradient noise: PerlinNoise finds the grid cell around a point, takes a Slope from each
 * of its four corners and blends them with Fade weights. It keeps no state, so equal coordinates
 * give equal values.
 */
#include "platform/base/Noise.h"

#include "platform/base/Geometry.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

constexpr float DIAGONAL = 0.70710678F;
constexpr std::array<Vec2, 8> GRADIENTS = {{{1, 0},
                                            {-1, 0},
                                            {0, 1},
                                            {0, -1},
                                            {DIAGONAL, DIAGONAL},
                                            {-DIAGONAL, DIAGONAL},
                                            {DIAGONAL, -DIAGONAL},
                                            {-DIAGONAL, -DIAGONAL}}};

// The height at `offset` of a plane through zero at the corner. The gradient comes from a hash of
// the corner alone, so neighbouring cells agree on the corners they share. The arithmetic is
// unsigned because it is meant to wrap.
float Slope(Cell corner, Vec2 offset) {
    std::uint32_t hash = static_cast<std::uint32_t>(corner.x) * 0x9E3779B1U ^
                         static_cast<std::uint32_t>(corner.y) * 0x85EBCA77U;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6DU;
    const Vec2 gradient = GRADIENTS[(hash ^ hash >> 13) % GRADIENTS.size()];
    return gradient.x * offset.x + gradient.y * offset.y;
}

float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

float PerlinNoise(float x, float y) {
    // A plain cast would round towards zero; floor puts -0.25 in cell -1, with 0.75 inside.
    const Cell cell{static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
    const Vec2 inside = Vec2{x, y} - cell.ToVec2();
    const auto at = [&](Cell corner) { return Slope(cell + corner, inside - corner.ToVec2()); };
    const float low = Lerp(at({0, 0}), at({1, 0}), Fade(inside.x));
    const float high = Lerp(at({0, 1}), at({1, 1}), Fade(inside.x));
    // At the centre of a cell each corner gives at most 0.7071, which DIAGONAL scales to 0.5, so
    // the sum stays between 0 and 1.
    return 0.5F + Lerp(low, high, Fade(inside.y)) * DIAGONAL;
}
