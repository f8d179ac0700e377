#include "services/StampFile.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <optional>

namespace StampFile {
namespace {

constexpr double MILLISECONDS = 1000;
/// Far enough for any clock a device shows, and near enough that no difference overflows.
constexpr std::int64_t MOST_SECONDS = std::int64_t{1} << 40;
constexpr std::int64_t MOST_MILLISECONDS = MOST_SECONDS * 1000;

/// The number that the whole of `text` spells, when it lies within `least` and `most`.
template <class Number>
std::optional<Number> NumberOf(std::string_view text, int base, Number least, Number most) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base);
    if (text.empty() || error != std::errc() || stop != end || number < least || number > most) {
        return std::nullopt;
    }
    return number;
}

/// The next field of `line` up to a space or its end, taken off the line.
std::string_view NextField(std::string_view& line) {
    const std::size_t space = line.find(' ');
    const std::string_view field = line.substr(0, space);
    line.remove_prefix(space == std::string_view::npos ? line.size() : space + 1);
    return field;
}

std::optional<SentStamps::Sent> SentOf(std::string_view line) {
    const std::string_view likeness = NextField(line);
    const std::string_view second = NextField(line);
    const std::string_view givenAt = NextField(line);
    const auto likenessNumber =
        NumberOf<std::uint64_t>(likeness, 16, 0, std::numeric_limits<std::uint64_t>::max());
    const auto secondNumber = NumberOf<std::int64_t>(second, 10, 0, MOST_SECONDS);
    const auto givenAtNumber = NumberOf<std::int64_t>(givenAt, 10, 0, MOST_SECONDS);
    // The rest of the line, so that nothing may follow.
    const auto atNumber = NumberOf<std::int64_t>(line, 10, -MOST_MILLISECONDS, MOST_MILLISECONDS);
    if (!likenessNumber || !secondNumber || !givenAtNumber || !atNumber) {
        return std::nullopt;
    }
    return SentStamps::Sent{.likeness = *likenessNumber,
                            .second = *secondNumber,
                            .givenAt = *givenAtNumber,
                            .at = static_cast<double>(*atNumber) / MILLISECONDS};
}

} // namespace

std::string Line(const SentStamps::Sent& sent) {
    // Rounded up, so that the next run counts no more time since than has passed.
    const auto at = static_cast<std::int64_t>(std::ceil(sent.at * MILLISECONDS));
    return fmt::format("{:016x} {} {} {}\n", sent.likeness, sent.second, sent.givenAt, at);
}

std::string Text(std::span<const SentStamps::Sent> sent) {
    std::string text(HEADER);
    for (const SentStamps::Sent& each : sent) {
        text += Line(each);
    }
    return text;
}

Contents Read(std::string_view text) {
    Contents contents;
    if (!text.starts_with(HEADER)) {
        return contents;
    }
    contents.isKnown = true;
    text.remove_prefix(HEADER.size());
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            ++contents.damagedLines;
            break;
        }
        if (const std::optional<SentStamps::Sent> sent = SentOf(text.substr(0, end))) {
            contents.sent.push_back(*sent);
        } else {
            ++contents.damagedLines;
        }
        text.remove_prefix(end + 1);
    }
    return contents;
}

} // namespace StampFile
