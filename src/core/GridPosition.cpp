/*
 * Converts between world positions and map cells: position (2.4, 3.6) lies in cell (2, 4).
 */
#include "core/GridPosition.h"

namespace Deepward::Utils {

Cell PositionToGrid(float x, float y) {
    return {RoundToInt(x), RoundToInt(y)};
}

Vec2 GridToPosition(int gridX, int gridY) {
    return Cell{gridX, gridY}.ToVec2();
}

} // namespace Deepward::Utils
