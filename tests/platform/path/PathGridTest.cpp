/*
 * Checks path finding on small maps drawn as text: weighted cells, the reasons for having no path,
 * diagonals, and paths that outlive their grid. GridOf turns the rows into a grid, and most checks
 * count the steps of a path, which include the start cell.
 */
#include "platform/path/PathGrid.h"

#include <gtest/gtest.h>

namespace {

/// '#' is a wall and 'x' a cell with weighting 1.
struct Square : PathNode {
    char mark = '.';
    Vec2 position;

    bool IsWalkable() const override { return mark != '#'; }
    float Weighting() const override { return mark == 'x' ? 1 : 0; }
    Vec2 WorldPosition() const override { return position; }
    // Leaves the choice to the grid's allowDiagonals.
    PathDiagonals DiagonalMode() const override { return PathDiagonals::UseGlobal; }
};

// Needs at least one row, and no row shorter than the first. One Square is refilled for each cell
// and dies with this function, so a node is good only during its callback.
PathGrid GridOf(const std::vector<std::string>& rows) {
    PathGrid grid;
    Square square;
    const auto width = static_cast<int>(rows[0].size());
    const auto height = static_cast<int>(rows.size());
    grid.BuildGrid(width, height, [&](Cell cell) -> const PathNode& {
        square.mark = rows[cell.y][cell.x];
        // Cells lie ten units apart: cell (2, 0) is at (20, 0).
        square.position = cell.ToVec2() * 10;
        return square;
    });
    return grid;
}

TEST(PathGrid, InfluenceDecidesWhetherAWeightedCellIsWorthADetour) {
    PathGrid grid = GridOf({".x.", ".#.", "..."});
    EXPECT_EQ(grid.FindPath({0, 0}, {2, 0}).path.Steps().size(), 3U);
    grid.weightingInfluence = 1000;
    // The detour runs down the left column, along the bottom row and up the right column: seven
    // cells instead of the three straight through the 'x'.
    EXPECT_EQ(grid.FindPath({0, 0}, {2, 0}).path.Steps().size(), 7U);
}

TEST(PathGrid, SaysWhyThereIsNoPath) {
    // The start is walled in to the right and below; only the diagonal to (1, 1) lies between.
    const PathGrid grid = GridOf({".#.", "#.."});
    EXPECT_EQ(grid.FindPath({0, 0}, {2, 0}).status, PathStatus::NotFound);
    EXPECT_EQ(grid.FindPath({2, 0}, {2, 0}).status, PathStatus::SameStartEnd);
    EXPECT_EQ(grid.FindPath({2, 0}, {3, 0}).status, PathStatus::InvalidIndex);
    EXPECT_EQ(PathGrid().FindPath({0, 0}, {1, 0}).status, PathStatus::GridNotReady);
}

TEST(PathGrid, DiagonalsNeverCutACorner) {
    PathGrid grid = GridOf({"..#", "...", "..."});
    grid.allowDiagonals = true;
    EXPECT_EQ(grid.FindPath({0, 0}, {2, 2}).path.Steps().size(), 3U);
    // A single diagonal step would brush the wall at (2, 0), so the path goes through (1, 1).
    EXPECT_EQ(grid.FindPath({1, 0}, {2, 1}).path.Steps().size(), 3U);
}

TEST(PathGrid, APathOutlivesItsGridAndIsBlockedOnlyAhead) {
    // The grid is a temporary, gone at the end of this statement, so the path has to hold its own
    // steps.
    Path path = GridOf({"...."}).FindPath({0, 0}, {3, 0}).path;
    const PathGrid rebuilt = GridOf({".#.."});
    EXPECT_FALSE(rebuilt.IsReachable(path));
    // Two steps lead from (0, 0) to (2, 0), past the wall at (1, 0), which then no longer counts.
    path.Advance();
    path.Advance();
    EXPECT_TRUE(rebuilt.IsReachable(path));
    // (24, 3) is less than half a cell from (20, 0) both ways, so it still belongs to cell (2, 0).
    EXPECT_EQ(rebuilt.NearestIndex(path.Current().worldPosition + Vec2{4, 3}), (Cell{2, 0}));
}

} // namespace
