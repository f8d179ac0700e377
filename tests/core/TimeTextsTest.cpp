/*
 * Checks clock texts: 3725 seconds are 1 h 2 min 5 s, hours may grow past two digits, and the
 * minute form drops them.
 */
#include "core/TimeTexts.h"

#include <gtest/gtest.h>
#include <utility>

namespace Deepward {
namespace {

TEST(TimeTexts, WritesDurationsForThePlayer) {
    const std::pair<std::string, const char*> cases[] = {
        {Utils::TimeToStr(3725), "01:02:05"},
        {Utils::TimeToStr(360'000), "100:00:00"},
        {Utils::MinuteTimeToStr(3725), "02:05"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
}

} // namespace
} // namespace Deepward
