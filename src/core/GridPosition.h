#pragma once

#include "platform/base/Geometry.h"

/// Cells of the world map and their world positions: a cell is one unit, centred on its position.
namespace Deepward::Utils {

/// Halves round to the even neighbour.
Cell PositionToGrid(float x, float y);
Vec2 GridToPosition(int gridX, int gridY);

} // namespace Deepward::Utils
