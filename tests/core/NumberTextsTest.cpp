/*
 * Checks the short count texts and the Chinese numerals shown to the player.
 */
#include "core/NumberTexts.h"

#include <gtest/gtest.h>
#include <utility>

namespace Deepward {
namespace {

TEST(NumberTexts, WritesCountsForThePlayer) {
    // Counts are cut, not rounded: 1'999'999 gives 1.9M, and 1050 gives 1.0, written without its
    // zero. Negative numbers stay in full, and ten to nineteen drop the leading one.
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
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
}

} // namespace
} // namespace Deepward
