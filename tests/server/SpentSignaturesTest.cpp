#include "server/SpentSignatures.h"
#include "platform/net/StampWindow.h"

#include <gtest/gtest.h>

using Server::SpentSignatures;

namespace {

constexpr std::int64_t WINDOW = MAX_STAMP_WINDOW_SECONDS;
constexpr std::int64_t STAMP = 1799038800;

/// The signature of the request of that number, as long as an MD5's.
std::string Signature(int number) {
    std::string signature = std::to_string(number);
    signature.resize(32, 'f');
    return signature;
}

} // namespace

TEST(SpentSignatures, HoldsARequestForTheHoldByTheMonotonicClockAndNoLonger) {
    SpentSignatures spent(WINDOW, 10);
    spent.Add(STAMP, Signature(1), 100);
    spent.Add(STAMP, Signature(2), 110);
    EXPECT_TRUE(spent.Contains(STAMP, Signature(1), 100 + STAMP_HOLD_SECONDS - 0.01));
    EXPECT_FALSE(spent.Contains(STAMP, Signature(1), 100 + STAMP_HOLD_SECONDS));
    EXPECT_TRUE(spent.Contains(STAMP, Signature(2), 100 + STAMP_HOLD_SECONDS));
    // Alike but for the stamp, or for the signature, is another request.
    EXPECT_FALSE(spent.Contains(STAMP + 1, Signature(2), 110));
    EXPECT_FALSE(spent.Contains(STAMP, Signature(3), 110));

    ASSERT_TRUE(spent.HasRoom(100 + STAMP_HOLD_SECONDS));
    EXPECT_EQ(spent.Size(), 1);
    spent.Add(STAMP, Signature(1), 100 + STAMP_HOLD_SECONDS);
    EXPECT_TRUE(spent.Contains(STAMP, Signature(1), 110 + STAMP_HOLD_SECONDS));
}

TEST(SpentSignatures, AtItsBoundHasNoRoomUntilTheOldestHoldEndsAndForgetsNoneEarly) {
    constexpr std::size_t BOUND = 3;
    SpentSignatures spent(WINDOW, BOUND);
    for (int number = 0; number < static_cast<int>(BOUND); ++number) {
        ASSERT_TRUE(spent.HasRoom(number));
        spent.Add(STAMP, Signature(number), number);
    }
    const double lastMoment = STAMP_HOLD_SECONDS - 0.01;
    EXPECT_FALSE(spent.HasRoom(lastMoment));
    for (int number = 0; number < static_cast<int>(BOUND); ++number) {
        EXPECT_TRUE(spent.Contains(STAMP, Signature(number), lastMoment)) << number;
    }

    EXPECT_TRUE(spent.HasRoom(STAMP_HOLD_SECONDS));
    EXPECT_EQ(spent.Size(), BOUND - 1);
    spent.Add(STAMP, Signature(BOUND), STAMP_HOLD_SECONDS);
    EXPECT_FALSE(spent.HasRoom(STAMP_HOLD_SECONDS));
    EXPECT_TRUE(spent.Contains(STAMP, Signature(1), STAMP_HOLD_SECONDS));
}

// Many at once and a steady stream, through the index's growth and shrinking and its slots let
// go in the order of acting: each request is found for exactly its hold, and a stream under the
// bound always finds room.
TEST(SpentSignatures, FindsEachOfManyForItsHoldThroughGrowthShrinkingAndAStream) {
    constexpr int BURST = 50'000;
    SpentSignatures spent(WINDOW, BURST);
    for (int number = 0; number < BURST; ++number) {
        ASSERT_TRUE(spent.HasRoom(number * 0.01));
        spent.Add(STAMP, Signature(number), number * 0.01);
    }
    EXPECT_FALSE(spent.HasRoom(BURST * 0.01));
    // Half of them are let go, with the one that acted a hold before.
    const double half = BURST / 2 * 0.01 + STAMP_HOLD_SECONDS;
    ASSERT_TRUE(spent.HasRoom(half));
    for (int number = 0; number < BURST; ++number) {
        ASSERT_EQ(spent.Contains(STAMP, Signature(number), half), number > BURST / 2) << number;
        ASSERT_FALSE(spent.Contains(STAMP + 1, Signature(number), half)) << number;
    }

    // Then a steady stream of a tenth of the bound a hold, for five holds.
    const double step = STAMP_HOLD_SECONDS / (BURST / 10);
    const double start = half + STAMP_HOLD_SECONDS;
    constexpr int STREAM = 5 * BURST / 10;
    for (int number = BURST; number < BURST + STREAM; ++number) {
        const double moment = start + (number - BURST) * step;
        ASSERT_TRUE(spent.HasRoom(moment)) << number;
        spent.Add(STAMP, Signature(number), moment);
        ASSERT_LE(spent.Size(), BURST / 10 + 1);
    }
    const double end = start + (STREAM - 1) * step;
    for (int number = 0; number < BURST + STREAM; ++number) {
        const bool isHeld =
            number >= BURST && start + (number - BURST) * step > end - STAMP_HOLD_SECONDS;
        ASSERT_EQ(spent.Contains(STAMP, Signature(number), end), isHeld) << number;
    }
}
