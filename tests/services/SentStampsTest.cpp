#include "services/SentStamps.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace {

constexpr std::int64_t T = 1'800'000'000;
constexpr double MEMORY = 1000;
constexpr std::int64_t REACH = 100;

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
        {"again, the nearer side", 1, T, 6, T - 1},
        {"another request", 2, T, 6, T},
        {"set a day on", 1, T + 86'400, 7, T + 86'400},
        {"and back", 1, T, 8, T + 2},
        {"the second as near", 1, T, 8, T - 2},
        {"past the one taken before", 1, T, 9, T + 3},
        {"once the memory has passed", 1, T, 9 + MEMORY, T},
    };
    SentStamps sent(MEMORY, 100, REACH);
    for (const Step& step : steps) {
        const SentStamps::Given given = sent.Take(step.likeness, step.now, step.monotonic);
        EXPECT_EQ(given.stamp, step.stamp) << step.what;
        EXPECT_EQ(given.wait, 0) << step.what;
    }
    EXPECT_EQ(sent.Size(), 2) << "those of the last two steps";
}

TEST(SentStamps, ForgetsTheOldestWhenFull) {
    SentStamps sent(MEMORY, 2, REACH);
    for (std::size_t likeness = 1; likeness <= 3; ++likeness) {
        sent.Take(likeness, T, 0);
    }
    EXPECT_EQ(sent.Size(), 2);
    EXPECT_EQ(sent.Take(3, T, 0).stamp, T + 1);
    EXPECT_EQ(sent.Take(1, T, 0).stamp, T) << "forgotten";
}

TEST(SentStamps, AStampLiesWithinReachOrItsRequestWaitsUntilItDoes) {
    SentStamps sent(MEMORY, 100, 2);
    const std::pair<std::int64_t, std::int64_t> given[] = {
        {T, 0}, {T + 1, 0}, {T - 1, 0}, {T + 2, 0}, {T - 2, 0}, {T + 3, 1}, {T + 4, 2}};
    for (const auto& [stamp, wait] : given) {
        const SentStamps::Given taken = sent.Take(1, T, 0);
        EXPECT_EQ(taken.stamp, stamp);
        EXPECT_EQ(taken.wait, wait) << stamp;
    }
    EXPECT_EQ(sent.Take(1, T + 3, 3).stamp, T + 5) << "the seconds behind are taken";
    EXPECT_EQ(sent.Take(1, T + 4, 4).stamp, T + 6);
}

/// An alike request sent `perSecond` times a second for `seconds`, the clock set back by `setBack`
/// halfway. No stamp repeats within the memory; gives the greatest distance of a stamp from the
/// clock as its request leaves.
std::int64_t FarthestStamp(int perSecond, int seconds, std::int64_t setBack) {
    constexpr double WINDOW_MEMORY = 1830;
    SentStamps sent(WINDOW_MEMORY, 1 << 16, 870);
    std::map<std::int64_t, double> givenAt;
    std::int64_t farthest = 0;
    for (int request = 0; request < perSecond * seconds; ++request) {
        const double monotonic = static_cast<double>(request) / perSecond;
        const std::int64_t now = T + static_cast<std::int64_t>(monotonic) -
                                 (request >= perSecond * seconds / 2 ? setBack : 0);
        const SentStamps::Given given = sent.Take(1, now, monotonic);
        const auto [before, isNew] = givenAt.try_emplace(given.stamp, monotonic);
        EXPECT_TRUE(isNew || before->second < monotonic - WINDOW_MEMORY) << given.stamp - T;
        before->second = monotonic;
        farthest = std::max(farthest, std::abs(given.stamp - (now + given.wait)));
    }
    return farthest;
}

TEST(SentStamps, AnAlikeRequestRepeatedOftenStaysWithinReachOfTheClock) {
    EXPECT_LE(FarthestStamp(1, 3000, 0), 0);
    EXPECT_LE(FarthestStamp(1, 3000, 600), 870);
    EXPECT_LE(FarthestStamp(1, 3000, 1000), 870);
    EXPECT_LE(FarthestStamp(1, 3000, 1500), 870);
    EXPECT_LE(FarthestStamp(2, 2000, 0), 870);
}

} // namespace
