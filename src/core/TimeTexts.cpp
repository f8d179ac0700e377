/*
 * Splits seconds into two-digit parts by division and remainder.
 */
#include "core/TimeTexts.h"

#include <fmt/core.h>

namespace Deepward::Utils {
namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 3600;

} // namespace

std::string TimeToStr(int timeInt) {
    // 3725 gives 01 here and 02:05 from MinuteTimeToStr, together 01:02:05.
    return fmt::format("{:02}:{}", timeInt / HOUR, MinuteTimeToStr(timeInt));
}

std::string MinuteTimeToStr(int second) {
    return fmt::format("{:02}:{:02}", second % HOUR / MINUTE, second % MINUTE);
}

} // namespace Deepward::Utils
