/*
 * Checks the conversions between positions, grid cells and tiles.
 */
#include "services/BoardCells.h"

#include <gtest/gtest.h>

namespace {

TEST(BoardCells, PositionsCutTowardZeroAndTilesMapBack) {
    EXPECT_EQ(Utils::XYtoGrid({0, 0}), (Cell{4, 3}));
    // Rounding down instead could give column -1.
    EXPECT_EQ(Utils::XYtoGrid({-4.9F, 0}), (Cell{0, 3}));
    EXPECT_EQ(Utils::XYtoGrid(Utils::GridToXY({10, 7})), (Cell{10, 7}));
    // A tile is its cell less 5 and 7.
    EXPECT_EQ(Utils::GridToTilePosition({0, 0}), (Cell{-5, -7}));
    EXPECT_EQ(Utils::TilePositionToGrid({5, 3}), (Cell{10, 10}));
}

} // namespace
