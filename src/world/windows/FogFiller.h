#pragma once

#include "platform/base/Geometry.h"

#include <vector>

/// Covers the fogged cells of a map with few rectangles, which do not overlap.
namespace Deepward::FogFiller {

struct Rectangle {
    /// Its lower left cell.
    Cell pos;
    Cell size;

    bool operator==(const Rectangle&) const = default;
};

/// `fog` is indexed [x][y].
std::vector<Rectangle> FillFogRectangles(std::vector<std::vector<bool>> fog, int width, int height);

} // namespace Deepward::FogFiller
