/*
 * Checks the random helpers by drawing many times from a fixed seed, so that each run sees the
 * same sequence.
 */
#include "core/RandomDraws.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"

#include <gmock/gmock.h>
#include <map>
#include <set>

namespace Deepward {
namespace {

using testing::ElementsAre;

TEST(RandomDraws, RandomIncludesBothEnds) {
    Random::Seed(1);
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        drawn.insert(Utils::Random(-1, 2));
    }
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1, 2));
    // An upper bound one below the lower still returns the lower; a wider inversion throws.
    EXPECT_EQ(Utils::Random(1, 0), 1);
    EXPECT_THROW(Utils::Random(2, 0), std::invalid_argument);
}

TEST(RandomDraws, ChancesAtTheirLimitsAreCertain) {
    Random::Seed(1);
    for (int draw = 0; draw < 2000; ++draw) {
        ASSERT_FALSE(Utils::Chance(0, 100));
        ASSERT_TRUE(Utils::Chance(100, 100));
        // The fractional draw stops at max - 1.
        ASSERT_TRUE(Utils::Chance(99.01F, 100.0F, 100.0F));
    }
}

TEST(RandomDraws, WeightedChoiceFollowsItsWeights) {
    Random::Seed(1);
    std::map<int, int> counts;
    for (int draw = 0; draw < 4000; ++draw) {
        ++counts[Utils::RandomSwitch<int>({7, 8, 9}, {1, 0, 3})];
    }
    // Weight 1 out of a total of 4 gives about 4000 / 4 = 1000 draws, and weight 0 must give none.
    EXPECT_NEAR(counts[7], 1000, 100);
    EXPECT_EQ(counts[8], 0);

    Log::Recorder log(Log::Level::Warning);
    // With no weight to choose by, the first option is returned and a warning logged; with no
    // options there is nothing to return, so it throws.
    EXPECT_EQ(Utils::RandomSwitch<int>({7, 8}, {0, 0}), 7);
    EXPECT_THAT(log.Take(), ElementsAre("Ramdom Switch Out Of Options"));
    EXPECT_THROW(Utils::RandomSwitch<int>({}), std::out_of_range);
}

} // namespace
} // namespace Deepward
