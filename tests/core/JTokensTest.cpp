/*
 * Checks the parsing of reward texts, where bars part the entries and a colon parts id from count.
 */
#include "core/JTokens.h"

#include <gmock/gmock.h>

namespace Deepward {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(JTokens, ReadsRewardTextsInOrderAndRefusesBadOnes) {
    EXPECT_THAT(Utils::JTokenToItemDic("30001:200|GEM:50"),
                ElementsAre(Pair(30001, 200), Pair(30000, 50)));
    EXPECT_THAT(Utils::JTokenToStrList("a||b"), ElementsAre("a", "", "b"));
    // A repeated id, a missing or non-numeric count, a lowercase name and the empty entry after a
    // trailing bar are each refused.
    for (const char* bad : {"30001:1|30001:2", "", "30001", "30001:x", "gem:1", "1:2|"}) {
        EXPECT_THROW(Utils::JTokenToItemDic(bad), std::runtime_error) << bad;
    }
}

} // namespace
} // namespace Deepward
