#pragma once

#include <compare>
#include <cstdint>
#include <string>

/// An instant, whatever the time zone. The default value is the "zero" one: never set.
struct DateTime {
    std::int64_t unixMilliseconds = 0;

    /// By the device's clock.
    static DateTime Now();
    static DateTime FromUnix(double seconds);

    bool IsZero() const { return unixMilliseconds == 0; }
    std::int64_t UnixSeconds() const { return unixMilliseconds / 1000; }
    DateTime AddSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const;
    /// In the local time zone, by a strftime pattern such as "%Y-%m-%d %H:%M:%S".
    std::string Format(const char* pattern) const;

    auto operator<=>(const DateTime&) const = default;
};
