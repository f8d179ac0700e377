#pragma once

#include "platform/base/Geometry.h"

/// The towers' 11 x 11 board: its cells, their world positions, and the cells of its wall tilemap.
namespace Utils {

/// Cuts toward zero.
Cell XYtoGrid(Vec2 pos);
Vec2 GridToXY(Cell grid);
Cell GridToTilePosition(Cell grid);
Cell TilePositionToGrid(Cell tilePosition);

} // namespace Utils
