/*
 * Checks how stamps are handed out so that alike requests do not share one while it is remembered.
 * Take gets a likeness, the clock and a monotonic time, and gives either the free second nearest
 * the clock or the time to wait for one. The clock decides which second is chosen, while the
 * monotonic time decides when a given one is forgotten. Remembered and Restore carry that memory
 * from one run to the next, where both clocks may have moved. The tests use small memories,
 * capacities and reaches to meet each limit, and a simulation runs longer spans.
 */
#include "services/SentStamps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

// The tests count from this second; the memory is in monotonic seconds, and the reach is how far a
// stamp may lie from the clock on either side.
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
        {"once the memory has passed", 1, T, 8.5 + MEMORY, T},
    };
    SentStamps sent(MEMORY, 100, REACH);
    // The steps share one object, so their order matters. With the clock at T and T already given,
    // T + 1 is tried before T - 1, then T + 2 before T - 2: the nearest free second wins, the
    // later one on a tie. Another likeness has its own seconds and gets T.
    for (const Step& step : steps) {
        const SentStamps::Given given = sent.Take(step.likeness, step.now, step.monotonic);
        EXPECT_EQ(given.stamp, step.stamp) << step.what;
        EXPECT_EQ(given.wait, 0) << step.what;
    }
    // At 1008.5 the stamps given at 8 or earlier are gone. T + 3, given at 9, lasts until 1009,
    // and the T just given is the second.
    EXPECT_EQ(sent.Size(), 2) << "those of the last two steps";
}

TEST(SentStamps, AFullMemoryForgetsNothingEarlyAndTheNextWaits) {
    SentStamps sent(MEMORY, 2, REACH);
    EXPECT_EQ(sent.Take(1, T, 0).stamp, T);
    EXPECT_EQ(sent.Take(2, T, 5).stamp, T);
    // The capacity counts all likenesses together: 3 is new and 1 still has free seconds near T,
    // yet both wait. A refusal takes up no room.
    for (const std::size_t likeness : {3, 1}) {
        const SentStamps::Given full = sent.Take(likeness, T, 10);
        EXPECT_FALSE(full.stamp) << likeness;
        EXPECT_EQ(full.wait, MEMORY - 10) << "until the first is forgotten";
    }
    EXPECT_EQ(sent.Take(3, T, MEMORY).stamp, T);
    // Full again with the stamps given at 5 and at 1000; the older goes at 1005, hence 5.
    EXPECT_EQ(sent.Take(1, T, MEMORY).wait, 5);
    EXPECT_EQ(sent.Take(1, T, MEMORY + 5).stamp, T) << "forgotten";
    EXPECT_EQ(sent.Size(), 2);
}

TEST(SentStamps, AStampLiesWithinReachOrItsRequestWaitsUntilOneIsFree) {
    SentStamps sent(MEMORY, 100, 2);
    for (const std::int64_t stamp : {T, T + 1, T - 1, T + 2, T - 2}) {
        EXPECT_EQ(sent.Take(1, T, 0).stamp, stamp);
    }
    // All five seconds from T - 2 to T + 2 are taken. In one second the clock stands at T + 1 and
    // reaches T + 3.
    const SentStamps::Given none = sent.Take(1, T, 0);
    EXPECT_FALSE(none.stamp);
    EXPECT_EQ(none.wait, 1) << "until T + 3 is within reach";
    EXPECT_EQ(sent.Take(1, T + 1, 1).stamp, T + 3);
    EXPECT_EQ(sent.Take(1, T + 1, 1).wait, 1);
    EXPECT_EQ(sent.Take(1, T + 2, 2).stamp, T + 4);

    // Set back to where every second within reach, and the next ones, are taken: the first that
    // is forgotten comes sooner.
    SentStamps soon(5, 100, 2);
    // Five takes at T use up T - 2 to T + 2, and two at T + 2 add T + 3 and T + 4. Back at T, the
    // free T + 5 would come within reach only after 3 seconds, but at 4 the memory of 5 has just 1
    // left, so the shorter wait is given.
    for (const std::int64_t now : {T, T, T, T, T, T + 2, T + 2}) {
        ASSERT_TRUE(soon.Take(1, now, 0).stamp);
    }
    EXPECT_EQ(soon.Take(1, T, 4).wait, 1);
    EXPECT_EQ(soon.Take(1, T, 5).stamp, T);
}

/// Alike requests, one each `every` seconds of the monotonic clock for `seconds`, the clock set
/// back by `setBack` each `period` seconds; each leaves in turn once it has a stamp. A stamp is
/// within reach of the clock as its request leaves, and none repeats within the memory. Gives the
/// longest that one waited.
double LongestWait(double every, int seconds, std::int64_t setBack, double period) {
    constexpr double MEMORY_OF_THE_GAME = 1835;
    constexpr std::int64_t REACH_OF_THE_GAME = 870;
    SentStamps sent(MEMORY_OF_THE_GAME, 1 << 16, REACH_OF_THE_GAME);
    std::map<std::int64_t, double> givenAt;
    double longest = 0;
    double monotonic = 0;
    for (int request = 0; request < seconds / every; ++request) {
        const double issued = request * every;
        // If an earlier request waited past this one's moment, this one leaves after it, so delays
        // add up along the line.
        monotonic = std::max(monotonic, issued);
        for (;;) {
            // Whole seconds since the start, less one setBack for each finished period. With both
            // at 900, monotonic 905 gives T + 5.
            const std::int64_t now = T + static_cast<std::int64_t>(monotonic) -
                                     static_cast<std::int64_t>(monotonic / period) * setBack;
            const SentStamps::Given given = sent.Take(1, now, monotonic);
            if (!given.stamp) {
                // A wait of zero would repeat this loop without moving the time on.
                EXPECT_GT(given.wait, 0);
                monotonic += given.wait;
                continue;
            }
            EXPECT_LE(std::abs(*given.stamp - now), REACH_OF_THE_GAME);
            // An existing entry is left untouched here, so before still holds the earlier time for
            // the check; it is overwritten only afterwards.
            const auto [before, isNew] = givenAt.try_emplace(*given.stamp, monotonic);
            EXPECT_TRUE(isNew || before->second <= monotonic - MEMORY_OF_THE_GAME)
                << *given.stamp - T;
            before->second = monotonic;
            break;
        }
        longest = std::max(longest, monotonic - issued);
    }
    return longest;
}

TEST(SentStamps, AnAlikeRequestRepeatedOftenNeverRepeatsAStampTheServiceMayHold) {
    constexpr double NEVER = 1e9;
    // The period is far longer than the run, so the clock is not set back. One request a second
    // finds a fresh second each time.
    EXPECT_EQ(LongestWait(1, 3000, 0, NEVER), 0);
    EXPECT_EQ(LongestWait(10, 5400, 900, 900), 0);
    EXPECT_EQ(LongestWait(60, 4200, 600, 600), 0);
    // The clock runs through the same 1000 seconds five times.
    EXPECT_EQ(LongestWait(1, 5000, 1000, 1000), 0);
    EXPECT_EQ(LongestWait(1, 3000, 1500, 1500), 0);
    // More than the reach can give for as long as the memory holds: the line grows.
    EXPECT_GT(LongestWait(0.5, 2000, 0, NEVER), 0);
}

} // namespace

namespace {

using Sent = SentStamps::Sent;

/// What a run remembered at its end, handed to the next.
std::vector<Sent> RememberedAfter(const std::vector<std::pair<std::int64_t, double>>& given) {
    SentStamps sent(MEMORY, 100, REACH);
    for (const auto& [now, monotonic] : given) {
        EXPECT_TRUE(sent.Take(1, now, monotonic).stamp);
    }
    return sent.Remembered(given.back().second);
}

TEST(SentStamps, ANewRunHoldsWhatTheLastGaveForAsLongAsEitherClockLeavesInDoubt) {
    // Given at T on a monotonic clock at 100, and at T + 10 at 110; the run ended at 120.
    const std::vector<Sent> earlier = RememberedAfter({{T, 100}, {T + 10, 110}});
    ASSERT_EQ(earlier.size(), 2);
    struct Case {
        const char* name;
        std::int64_t now;
        double monotonic;
        /// When each is forgotten on this run's monotonic clock, or never for none.
        std::vector<double> forgottenAt;
    };
    // A stamp's age at the start is the smaller of what the two clocks say, and not below zero.
    // With the clock at T + 5 and monotonic 120, the first is 5 or 20 seconds old, so 5 counts;
    // the second is -5 or 10, so 0 counts and it is held a whole memory.
    const Case cases[] = {
        {"started again at once", T + 20, 120, {100 + MEMORY, 110 + MEMORY}},
        {"the clock set a few seconds back", T + 5, 120, {120 + MEMORY - 5, 120 + MEMORY}},
        {"the clock set on by a day", T + 86'400, 125, {100 + MEMORY, 110 + MEMORY}},
        {"a monotonic clock started again", T + 30, 3, {3 + MEMORY, 3 + MEMORY}},
        {"a monotonic clock started again, and past where it stood",
         T + 300,
         200,
         {100 + MEMORY, 110 + MEMORY}},
        {"both clocks started again", T - 50, 1, {1 + MEMORY, 1 + MEMORY}},
        {"the clock set on, and the monotonic one started again",
         T + 86'400,
         2,
         {2 + MEMORY, 2 + MEMORY}},
        {"the first forgotten by both", T + 1005, 105 + MEMORY, {110 + MEMORY}},
        {"both forgotten", T + 2000, 200 + MEMORY, {}},
    };
    for (const Case& each : cases) {
        const auto holds = [&](std::int64_t second, double monotonic) {
            // Built anew for each question, so asking about one moment cannot change the answer
            // for another.
            SentStamps sent(MEMORY, 100, REACH);
            sent.Restore(earlier, each.now, each.monotonic);
            return std::ranges::any_of(sent.Remembered(monotonic),
                                       [&](const Sent& held) { return held.second == second; });
        };
        // The stamps are listed oldest first, so those already forgotten lead the list and
        // forgottenAt starts after them. With one time listed, index 1 reads entry 0.
        const std::size_t forgottenBefore = earlier.size() - each.forgottenAt.size();
        for (std::size_t index = 0; index < earlier.size(); ++index) {
            const std::int64_t second = earlier.at(index).second;
            if (index < forgottenBefore) {
                EXPECT_FALSE(holds(second, each.monotonic)) << each.name << ": " << index;
                continue;
            }
            const double forgottenAt = each.forgottenAt.at(index - forgottenBefore);
            // A stamp is held up to its moment and already gone at it.
            EXPECT_TRUE(holds(second, forgottenAt - 0.01)) << each.name << ": " << index;
            EXPECT_FALSE(holds(second, forgottenAt)) << each.name << ": " << index;
        }
    }
}

TEST(SentStamps, WhatANewRunHoldsNoAlikeRequestIsGiven) {
    const std::vector<Sent> earlier = RememberedAfter({{T, 0}, {T, 1}, {T, 2}});
    ASSERT_EQ(earlier.size(), 3) << "T, T + 1 and T - 1";
    SentStamps sent(MEMORY, 100, REACH);
    // The device's clock and the monotonic one both started again.
    sent.Restore(earlier, T, 0);
    EXPECT_EQ(sent.Take(1, T, 1).stamp, T + 2);
    EXPECT_EQ(sent.Take(2, T, 1).stamp, T) << "another request";
    EXPECT_EQ(sent.Take(1, T, MEMORY).stamp, T) << "forgotten a memory after the start";
    // T + 2 was given at 1 and is still held, but T + 1 came from the restored ones and is free
    // again.
    EXPECT_EQ(sent.Take(1, T, MEMORY).stamp, T + 1);
}

TEST(SentStamps, ANewRunTakesOnTheLastOfEachStampUpToItsCapacity) {
    const std::vector<Sent> earlier{
        {.likeness = 1, .second = T, .givenAt = T, .at = 0},
        {.likeness = 1, .second = T + 1, .givenAt = T, .at = 10},
        // Forgotten, and given again.
        {.likeness = 1, .second = T, .givenAt = T, .at = 20},
        {.likeness = 1, .second = T + 2, .givenAt = T, .at = 30},
    };
    const auto secondsHeld = [&](std::size_t capacity) {
        SentStamps sent(MEMORY, capacity, REACH);
        // Both clocks started again: each is held a whole memory.
        sent.Restore(earlier, T, 0);
        // At the last moment before a whole memory has passed, nothing restored has dropped out
        // yet.
        EXPECT_EQ(sent.Remembered(MEMORY - 0.01).size(), sent.Size());
        std::vector<std::int64_t> seconds;
        for (const Sent& held : sent.Remembered(0)) {
            seconds.push_back(held.second);
        }
        EXPECT_TRUE(sent.Remembered(MEMORY).empty()) << capacity;
        return seconds;
    };
    // T appears twice among the four, and its later entry counts, so it moves behind T + 1 and
    // three remain.
    EXPECT_EQ(secondsHeld(4), (std::vector<std::int64_t>{T + 1, T, T + 2}));
    // With room for two, the ones given last are kept.
    EXPECT_EQ(secondsHeld(2), (std::vector<std::int64_t>{T, T + 2}));
}

} // namespace
