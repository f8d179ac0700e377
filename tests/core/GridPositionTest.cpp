/*
 * Coordinates halfway between cells go to the even one: 2.5 gives 2 while 3.5 gives 4.
 */
#include "core/GridPosition.h"

#include <gtest/gtest.h>

namespace Deepward {
namespace {

TEST(GridPosition, HalvesRoundToTheEvenNeighbour) {
    EXPECT_EQ(Utils::PositionToGrid(2.5F, -2.5F), (Cell{2, -2}));
    EXPECT_EQ(Utils::PositionToGrid(3.5F, 0.49F), (Cell{4, 0}));
}

} // namespace
} // namespace Deepward
