#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// A colour with opacity; white by default.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), alpha};
    }
    /// From parts between 0 and 1.
    static Color FromFloats(float r, float g, float b, float a = 1);
    /// From "#RGB", "#RRGGBB", "#RRGGBBAA" or a name such as "red". The named colours are shades
    /// that read well on a dark panel.
    static std::optional<Color> Parse(std::string_view text);

    bool operator==(const Color&) const = default;
    /// This colour tinted by another.
    Color operator*(Color other) const;
    /// With its opacity multiplied.
    Color Faded(float alpha) const;
    Color Grayed() const;
    std::uint32_t Packed() const;

    static const Color WHITE, BLACK, GRAY, CLEAR;
};

inline constexpr Color Color::WHITE = Color::Hex(0xFFFFFF);
inline constexpr Color Color::BLACK = Color::Hex(0x000000);
inline constexpr Color Color::GRAY = Color::Hex(0x808080);
inline constexpr Color Color::CLEAR = Color::Hex(0x000000, 0);

Color Lerp(Color from, Color to, float t);
