#pragma once

#include "platform/base/DateTime.h"

#include <cstdint>
#include <string>

/// Unix seconds, as the game service's requests and replies carry them.
namespace Utils {

/// To the nearest second, halves to even.
std::int64_t GetTimeStamp(DateTime current = DateTime::Now());
/// Of an HTTP "Date" header; 0 when it cannot be read.
std::int64_t GMT2TimeStamp(const std::string& gmt);

} // namespace Utils

// The main game's code knows them by the same names.
namespace Deepward::Utils {

using ::Utils::GetTimeStamp;
using ::Utils::GMT2TimeStamp;

} // namespace Deepward::Utils
