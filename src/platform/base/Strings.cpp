/*
 * Handles text as bytes or as whole characters. Parsing trims the text, reads it with
 * std::from_chars and accepts it only if nothing is left over; formatting goes through fmt, so the
 * locale plays no part. Length and Left decode UTF-8 first, so that they count characters, and
 * Left encodes what remains.
 */
#include "platform/base/Strings.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <fmt/core.h>

namespace Strings {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes no leading plus, so one is removed here. "+-5" keeps its plus and is
    // therefore refused instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // An empty text or a number out of range sets error; "12x" stops at the x, so end differs from
    // last.
    if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    return value;
}

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return REPLACEMENT;
    }
    // Keeps the payload bits of the lead: for 0xC3 0xA9 that is 3, and 3 << 6 | 0x29 gives 0xE9.
    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the text and starts the next character: 0xE2
        // followed by A gives U+FFFD, then A.
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) {
            return REPLACEMENT;
        }
        character = character << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < 0x80 || character > 0x10FFFF || isSurrogate ? REPLACEMENT : character;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            return pieces;
        }
        text.remove_prefix(end + 1);
    }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        text.append(i > 0 ? separator : "").append(pieces[i]);
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& byte : lower) {
        if (byte >= 'A' && byte <= 'Z') {
            byte += 'a' - 'A';
        }
    }
    return lower;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty from would be found at 0 for ever, so it changes nothing. The search goes on behind
    // each match and never reads what was put in: "aaa" with "aa" to "a" gives "aa".
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const std::optional<double> value = Parse<double>(text);
    // from_chars reads "inf" and "nan" as numbers too; they count as none here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string FromFloat(float value) {
    return fmt::format("{:.7G}", value);
}

std::string FromDouble(double value) {
    return fmt::format("{}", value);
}

std::u32string Decode(std::string_view utf8) {
    std::u32string characters;
    while (!utf8.empty()) {
        characters += TakeCharacter(utf8);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string utf8;
    for (const char32_t character : characters) {
        if (character < 0x80) {
            utf8 += static_cast<char>(character);
            continue;
        }
        const int trailing = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // The cast keeps the low byte, where the shift leaves the length mark 0xC0, 0xE0 or 0xF0.
        // U+20AC has 2 trailing bytes and becomes E2 82 AC.
        utf8 += static_cast<char>(0xFF80U >> trailing | character >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) {
            utf8 += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
        }
    }
    return utf8;
}

int Length(std::string_view utf8) {
    return static_cast<int>(Decode(utf8).size());
}

std::string Left(std::string_view utf8, int characters) {
    // A negative count would turn into a huge one in the cast and keep the whole text, so it
    // becomes 0 first.
    return Encode(Decode(utf8).substr(0, static_cast<std::size_t>(std::max(characters, 0))));
}

} // namespace Strings
