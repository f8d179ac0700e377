/*
 * Pins how milliseconds round to seconds, with ties going to the even one, and that HTTP dates
 * lacking a readable time give 0.
 */
#include "services/TimeStamps.h"

#include <gtest/gtest.h>

namespace {

TEST(TimeStamps, HalvesRoundToTheEvenNeighbour) {
    EXPECT_EQ(Utils::GetTimeStamp({2500}), 2);
    EXPECT_EQ(Utils::GetTimeStamp({3500}), 4);
}

TEST(TimeStamps, ReadsHttpDates) {
    EXPECT_EQ(Utils::GMT2TimeStamp("Thu, 01 Jan 1970 00:01:00 GMT"), 60);
    EXPECT_EQ(Utils::GMT2TimeStamp("Thu, 01 Jan 1970 08:01:00 GMT+08:00"), 60);
    EXPECT_EQ(Utils::GMT2TimeStamp("Thu, 01 Jan 1970"), 0);
    EXPECT_EQ(Utils::GMT2TimeStamp("soon"), 0);
}

} // namespace
