#pragma once

#include <string>

/// Durations in seconds as the main game's windows write them.
namespace Deepward::Utils {

/// hh:mm:ss.
std::string TimeToStr(int timeInt);
/// mm:ss, dropping whole hours.
std::string MinuteTimeToStr(int second);

} // namespace Deepward::Utils
