/*
 * Greedy cover: from each cell still fogged, a rectangle first grows along x as far as it can,
 * then along y by whole rows. Covered cells are unfogged in the function's own copy, so no later
 * rectangle can take them again.
 */
#include "world/windows/FogFiller.h"

#include <algorithm>

namespace Deepward::FogFiller {
namespace {

using Fog = std::vector<std::vector<bool>>;

/// Lifts the fog from a stretch of a row, provided that all of it is fogged.
bool TakeRow(Fog& fog, Cell first, int length) {
    const auto begin = fog.begin() + first.x;
    const auto end = begin + length;
    // Tests the whole stretch before changing it, so a failed attempt leaves the fog untouched.
    if (!std::all_of(begin, end,
                     [&](const std::vector<bool>& column) { return column[first.y]; })) {
        return false;
    }
    std::for_each(begin, end, [&](std::vector<bool>& column) { column[first.y] = false; });
    return true;
}

} // namespace

std::vector<Rectangle> FillFogRectangles(Fog fog, int width, int height) {
    std::vector<Rectangle> rectangles;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            Cell size = {0, 1};
            while (x + size.x < width && TakeRow(fog, {x + size.x, y}, 1)) {
                ++size.x;
            }
            if (size.x == 0) {
                continue;
            }
            // With fog at (0,0), (1,0) and (0,1), the width becomes 2, row 1 fails because (1,1)
            // is clear, and (0,1) later gets its own rectangle.
            while (y + size.y < height && TakeRow(fog, {x, y + size.y}, size.x)) {
                ++size.y;
            }
            rectangles.push_back({{x, y}, size});
        }
    }
    return rectangles;
}

} // namespace Deepward::FogFiller
