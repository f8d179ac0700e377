/*
 * Checks where a value would be inserted into a sorted list: before its equals when increasing,
 * after them when decreasing, and at the end when it passes all.
 */
#include "core/IndexInOrder.h"

#include <gtest/gtest.h>

namespace Deepward {
namespace {

TEST(IndexInOrder, EqualKeysGoFirstWhenIncreasingAndLastWhenDecreasing) {
    EXPECT_EQ(Utils::IndexInOrder(5, {1, 5, 5, 9}, true), 1);
    EXPECT_EQ(Utils::IndexInOrder(5, {9, 5, 5, 1}, false), 3);
    EXPECT_EQ(Utils::IndexInOrder(10, {1, 5}, true), 2);
    EXPECT_EQ(Utils::IndexInOrder(10, {}, false), 0);
}

} // namespace
} // namespace Deepward
