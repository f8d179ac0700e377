/*
 * Builds byte colours from floats, text and other colours, keeping no state. What is computed in
 * floats passes through ToByte, which rounds and clamps, so a part that is too large saturates at
 * 255 instead of wrapping. The product of two colours stays in integers and truncates.
 */
#include "platform/base/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace {

constexpr std::pair<std::string_view, Color> NAMED_COLORS[] = {
    {"white", Color::WHITE},
    {"black", Color::BLACK},
    {"none", Color::CLEAR},
    {"red", Color::Hex(0xFF6B5E)},
    {"green", Color::Hex(0x8FE06A)},
    {"lime", Color::Hex(0xA8F06A)},
    {"blue", Color::Hex(0x6FB4FF)},
    {"lightblue", Color::Hex(0xA8D8FF)},
    {"cyan", Color::Hex(0x6FE6E6)},
    {"yellow", Color::Hex(0xFFDF6B)},
    {"orange", Color::Hex(0xFFA64D)},
    {"purple", Color::Hex(0xC792FF)},
    {"magenta", Color::Hex(0xFF85E0)},
    {"grey", Color::Hex(0x9AA3BD)},
    {"gray", Color::Hex(0x9AA3BD)},
};

// A NaN fails the comparison and becomes 0, so it never reaches lround.
std::uint8_t ToByte(float value) {
    return value > 0 ? static_cast<std::uint8_t>(std::lround(std::min(value, 255.0F))) : 0;
}

// White changes nothing, since 255 * b / 255 is b; 128 by 128 gives 64.
std::uint8_t Multiply(int a, int b) {
    return static_cast<std::uint8_t>(a * b / 255);
}

} // namespace

Color Color::FromFloats(float r, float g, float b, float a) {
    return {ToByte(r * 255), ToByte(g * 255), ToByte(b * 255), ToByte(a * 255)};
}

// Names must match exactly, in lower case; hexadecimal digits may be in either case.
std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, color] : NAMED_COLORS) {
        if (text == name) {
            return color;
        }
    }
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    // Short forms grow to eight digits: "#8fa" becomes "88ffaa", then "88ffaaff", which splits
    // into 0x88FFAA and alpha 0xFF.
    std::string digits(text.substr(1));
    if (digits.size() == 3) {
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    }
    if (digits.size() == 6) {
        digits += "ff";
    }
    std::uint32_t rgba = 0;
    const char* last = digits.data() + digits.size();
    // Parsing stops at the first character that is no digit, so success means reaching the end.
    if (digits.size() != 8 || std::from_chars(digits.data(), last, rgba, 16).ptr != last) {
        return std::nullopt;
    }
    return Hex(rgba >> 8, static_cast<std::uint8_t>(rgba));
}

Color Color::operator*(Color other) const {
    return {Multiply(r, other.r), Multiply(g, other.g), Multiply(b, other.b), Multiply(a, other.a)};
}

Color Color::Faded(float alpha) const {
    return {r, g, b, ToByte(static_cast<float>(a) * alpha)};
}

// The weights add up to 256 but are divided by 300, which also dims: white becomes 196, 207, 238.
Color Color::Grayed() const {
    // A cool gray, to sit well on the blue panels.
    const auto light = static_cast<float>(r * 77 + g * 150 + b * 29) / 300;
    return {ToByte(light * 0.9F), ToByte(light * 0.95F), ToByte(light * 1.05F + 10), a};
}

std::uint32_t Color::Packed() const {
    return std::uint32_t{a} << 24 | std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | b;
}

Color Lerp(Color from, Color to, float t) {
    const auto mix = [t](float a, float b) { return ToByte(a + (b - a) * t); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}
