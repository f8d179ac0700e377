/*
 * Checks the helpers reached through core/Utils.h: random draws, sorted positions, rounding,
 * player texts, HTTP dates and reward texts. The helpers are called directly and no fixture is
 * needed. The random tests seed the shared generator first, so their draws do not depend on which
 * tests ran before.
 */
#include "core/Utils.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"

#include <gmock/gmock.h>
#include <set>

namespace Deepward {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Utils, RandomIncludesBothEnds) {
    Random::Seed(1);
    std::set<int> drawn;
    // Four values are possible, so 200 draws leave practically no chance of missing one.
    for (int draw = 0; draw < 200; ++draw) {
        drawn.insert(Utils::Random(-1, 2));
    }
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1, 2));
    // The bounds 1 and 0 are accepted as a range holding just the lower one; 2 and 0 lie too far
    // apart.
    EXPECT_EQ(Utils::Random(1, 0), 1);
    EXPECT_THROW(Utils::Random(2, 0), std::invalid_argument);
}

TEST(Utils, ChancesAtTheirLimitsAreCertain) {
    Random::Seed(1);
    for (int draw = 0; draw < 2000; ++draw) {
        ASSERT_FALSE(Utils::Chance(0, 100));
        ASSERT_TRUE(Utils::Chance(100, 100));
        // The fractional draw stops at max - 1.
        ASSERT_TRUE(Utils::Chance(99.01F, 100.0F, 100.0F));
    }
}

TEST(Utils, WeightedChoiceFollowsItsWeights) {
    Random::Seed(1);
    std::map<int, int> counts;
    for (int draw = 0; draw < 4000; ++draw) {
        // The weights add up to 4, so 7 is due a quarter of the draws and 9 three quarters.
        ++counts[Utils::RandomSwitch<int>({7, 8, 9}, {1, 0, 3})];
    }
    EXPECT_NEAR(counts[7], 1000, 100);
    EXPECT_EQ(counts[8], 0);

    Log::Recorder log(Log::Level::Warning);
    // Zero weights select nothing, so the call falls back to the first option and leaves a
    // warning. An empty option list has no such fallback.
    EXPECT_EQ(Utils::RandomSwitch<int>({7, 8}, {0, 0}), 7);
    EXPECT_THAT(log.Take(), ElementsAre("Ramdom Switch Out Of Options"));
    EXPECT_THROW(Utils::RandomSwitch<int>({}), std::out_of_range);
}

TEST(Utils, EqualKeysGoFirstWhenIncreasingAndLastWhenDecreasing) {
    // The index is where the value would go in: 1 is before both fives, 3 is after both.
    EXPECT_EQ(Utils::IndexInOrder(5, {1, 5, 5, 9}, true), 1);
    EXPECT_EQ(Utils::IndexInOrder(5, {9, 5, 5, 1}, false), 3);
    EXPECT_EQ(Utils::IndexInOrder(10, {1, 5}, true), 2);
    EXPECT_EQ(Utils::IndexInOrder(10, {}, false), 0);
}

TEST(Utils, HalvesRoundToTheEvenNeighbour) {
    EXPECT_EQ(Utils::PositionToGrid(2.5F, -2.5F), (Cell{2, -2}));
    EXPECT_EQ(Utils::PositionToGrid(3.5F, 0.49F), (Cell{4, 0}));
    // Time stamps turn thousandths into whole units by the same rule, so 2.5 goes down to 2 and
    // 3.5 up to 4.
    EXPECT_EQ(Utils::GetTimeStamp({2500}), 2);
    EXPECT_EQ(Utils::GetTimeStamp({3500}), 4);
}

TEST(Utils, WritesNumbersAndTimesForThePlayer) {
    // Division drops the rest at each step: 2'147'483'647 is 2.14 billion and reads 2.1B, and 3725
    // seconds leave 2 minutes and 5 seconds after the hour.
    const std::pair<std::string, const char*> cases[] = {
        {Utils::SimplifyInt(999), "999"},
        {Utils::SimplifyInt(1050), "1K"},
        {Utils::SimplifyInt(1'999'999), "1.9M"},
        {Utils::SimplifyInt(2'147'483'647), "2.1B"},
        {Utils::SimplifyInt(-5000), "-5000"},
        {Utils::IntToCn(0), "零"},
        {Utils::IntToCn(10), "十"},
        {Utils::IntToCn(15), "十五"},
        {Utils::IntToCn(20), "二十"},
        {Utils::IntToCn(99), "九十九"},
        {Utils::TimeToStr(3725), "01:02:05"},
        {Utils::TimeToStr(360'000), "100:00:00"},
        {Utils::MinuteTimeToStr(3725), "02:05"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
}

TEST(Utils, ReadsHttpDates) {
    EXPECT_EQ(Utils::GMT2TimeStamp("Thu, 01 Jan 1970 00:01:00 GMT"), 60);
    // The offset is subtracted: 08:01 at GMT+08:00 is 00:01 GMT, again 60 seconds after the epoch.
    EXPECT_EQ(Utils::GMT2TimeStamp("Thu, 01 Jan 1970 08:01:00 GMT+08:00"), 60);
    // A text without a time of day, or one that is no date, gives 0 and does not throw.
    EXPECT_EQ(Utils::GMT2TimeStamp("Thu, 01 Jan 1970"), 0);
    EXPECT_EQ(Utils::GMT2TimeStamp("soon"), 0);
}

TEST(Utils, ReadsRewardTextsInOrderAndRefusesBadOnes) {
    // GEM is accepted as a name for item 30000, and the pairs keep the order of the text, not that
    // of the ids.
    EXPECT_THAT(Utils::JTokenToItemDic("30001:200|GEM:50"),
                ElementsAre(Pair(30001, 200), Pair(30000, 50)));
    // The empty piece between two bars is kept here, whereas an empty entry in an item text is an
    // error.
    EXPECT_THAT(Utils::JTokenToStrList("a||b"), ElementsAre("a", "", "b"));
    for (const char* bad : {"30001:1|30001:2", "", "30001", "30001:x", "gem:1", "1:2|"}) {
        EXPECT_THROW(Utils::JTokenToItemDic(bad), std::runtime_error) << bad;
    }
}

} // namespace
} // namespace Deepward
