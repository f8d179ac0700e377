/*
 * Converts between cells, world positions and wall tiles by adding or subtracting one fixed
 * offset.
 */
#include "services/BoardCells.h"

namespace Utils {
namespace {

constexpr Vec2 FIRST_CELL_CENTRE{-4.5F, -3.5F};
constexpr Cell FIRST_WALL_TILE{-5, -7};

} // namespace

Cell XYtoGrid(Vec2 pos) {
    const Vec2 onBoard = pos - FIRST_CELL_CENTRE;
    // An x of -3.6 lies 0.9 past the first centre and still gives column 0.
    return {static_cast<int>(onBoard.x), static_cast<int>(onBoard.y)};
}

Vec2 GridToXY(Cell grid) {
    return grid.ToVec2() + FIRST_CELL_CENTRE;
}

Cell GridToTilePosition(Cell grid) {
    return grid + FIRST_WALL_TILE;
}

Cell TilePositionToGrid(Cell tilePosition) {
    return tilePosition - FIRST_WALL_TILE;
}

} // namespace Utils
