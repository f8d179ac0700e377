#pragma once

#include "platform/base/Geometry.h"

/// The measures of a tower's board.
namespace Board {

constexpr int SIZE = 11;
/// Where the floor being played stands, and where a preview does.
constexpr Vec2 FLOOR_ORIGIN{0, 3};
constexpr Vec2 PREVIEW_ORIGIN{-1000, -1000};

constexpr bool Contains(Cell cell) {
    return cell.x >= 0 && cell.x < SIZE && cell.y >= 0 && cell.y < SIZE;
}

} // namespace Board
