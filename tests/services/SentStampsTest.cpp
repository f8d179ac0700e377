#include "services/SentStamps.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t T = 1'800'000'000;
constexpr double MEMORY = 1000;

TEST(SentStamps, NoStampOfOneRequestRepeatsWhicheverWayTheClockMoves) {
    struct Step {
        const char* what;
        std::size_t likeness;
        std::int64_t now;
        double monotonic;
        std::int64_t stamp;
    };
    const Step steps[] = {
        {"first", 1, T, 0, T},
        {"5 s later", 1, T + 5, 5, T + 5},
        {"set back", 1, T, 6, T + 1},
        {"again", 1, T, 6, T + 2},
        {"another request", 2, T, 6, T},
        {"set a day on", 1, T + 86'400, 7, T + 86'400},
        {"and back", 1, T, 8, T + 3},
        {"the second left free", 1, T, 8, T + 4},
        {"past the one taken before", 1, T, 9, T + 6},
        {"once the memory has passed", 1, T, 9 + MEMORY, T},
    };
    SentStamps sent(MEMORY, 100);
    for (const Step& step : steps) {
        EXPECT_EQ(sent.Take(step.likeness, step.now, step.monotonic), step.stamp) << step.what;
    }
    EXPECT_EQ(sent.Size(), 2) << "those of the last two steps";
}

TEST(SentStamps, ForgetsTheOldestWhenFull) {
    SentStamps sent(MEMORY, 2);
    for (std::size_t likeness = 1; likeness <= 3; ++likeness) {
        sent.Take(likeness, T, 0);
    }
    EXPECT_EQ(sent.Size(), 2);
    EXPECT_EQ(sent.Take(3, T, 0), T + 1);
    EXPECT_EQ(sent.Take(1, T, 0), T) << "forgotten";
}

} // namespace
