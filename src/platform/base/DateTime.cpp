/*
 * Converts between instants in whole milliseconds and seconds as doubles. Now and AddSeconds both
 * go through FromUnix, so they round to the nearest millisecond alike.
 */
#include "platform/base/DateTime.h"

#include "platform/base/Clock.h"

#include <array>
#include <cmath>
#include <ctime>

DateTime DateTime::Now() {
    return FromUnix(Clock::Now());
}

DateTime DateTime::FromUnix(double seconds) {
    return {std::llround(seconds * 1000)};
}

DateTime DateTime::AddSeconds(double seconds) const {
    return FromUnix(static_cast<double>(unixMilliseconds) / 1000 + seconds);
}

double DateTime::SecondsSince(DateTime earlier) const {
    return (static_cast<double>(unixMilliseconds) - static_cast<double>(earlier.unixMilliseconds)) /
           1000;
}

std::string DateTime::Format(const char* pattern) const {
    const std::time_t seconds = UnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    std::array<char, 128> text{};
    // strftime returns 0 when the text does not fit the buffer, which gives an empty string.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &local)};
}
