#pragma once

#include "services/SentStamps.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The text of the stamps that one run of the game hands to the next (KeptStamps): a first line
/// that names the format and its version, then a line for each stamp in the order given, its
/// likeness in hexadecimal, the second it gave, the device's clock then in Unix seconds and the
/// monotonic clock then in milliseconds, rounded up:
///
///     deepward sent stamps 1
///     8c2f0a93d1e4b577 1800000000 1799999998 5012346
///
/// Each line ends in a line feed, so that a line cut short by a failed write or the game's end is
/// known by its want of one.
namespace StampFile {

constexpr std::string_view HEADER = "deepward sent stamps 1\n";

/// The line of one stamp.
std::string Line(const SentStamps::Sent& sent);
/// The whole text, the first line and each stamp's.
std::string Text(std::span<const SentStamps::Sent> sent);

struct Contents {
    /// In the order of the lines.
    std::vector<SentStamps::Sent> sent;
    /// Whether the first line is this version's; else nothing else is read.
    bool isKnown = false;
    /// The lines that could not be read and were passed over.
    std::size_t damagedLines = 0;
};

/// Reads what Text and Line wrote. A line that does not hold the four numbers, each in range and
/// apart by one space, is passed over, as is the last when it does not end.
Contents Read(std::string_view text);

} // namespace StampFile
