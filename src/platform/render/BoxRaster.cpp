/*
 * Draws a rounded box by turning each pixel's signed distance from the edge into shares of border,
 * fill and shadow. Render picks one fill per row, computes the left columns through PixelAt and
 * mirrors them. Columns past EndWidth repeat the last computed pixel and straight rows copy the
 * one above, so a change to PixelAt must keep both shortcuts true.
 */
#include "platform/render/BoxRaster.h"

#include "platform/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace BoxRaster {
namespace {

constexpr float SHADOW_OPACITY = 0.5F;

/// Negative inside a rounded box that is centred on the origin.
float DistanceTo(Vec2 point, Vec2 half, float radius) {
    // Both are measured from the centre of a corner's circle. With half 50 x 20 and radius 8, the
    // point (45, 16) gives 3 and 4, so 5 - 8 = -3: three pixels inside.
    const float dx = std::abs(point.x) - half.x + radius;
    const float dy = std::abs(point.y) - half.y + radius;
    return (dx > 0 && dy > 0 ? std::sqrt(dx * dx + dy * dy) : std::max(dx, dy)) - radius;
}

float Coverage(float distance) {
    return std::clamp(0.5F - distance, 0.0F, 1.0F);
}

/// Adds up colours that cover separate shares of a pixel.
struct Mix {
    float r = 0, g = 0, b = 0, a = 0;

    void Add(Color color, float share) {
        const float weight = share * static_cast<float>(color.a) / 255;
        r += weight * static_cast<float>(color.r);
        g += weight * static_cast<float>(color.g);
        b += weight * static_cast<float>(color.b);
        a += weight;
    }
    std::uint32_t Packed() const {
        const float unit = a * 255;
        return a > 0 ? Color::FromFloats(r / unit, g / unit, b / unit, a).Packed() : 0;
    }
};

std::uint32_t PixelAt(const BoxStyle& style, Vec2 point, Vec2 half, Color fill) {
    const float radius = std::min({style.radius, half.x, half.y});
    const float distance = DistanceTo(point, half, radius);
    const float inside = Coverage(distance);
    const float edge = style.border.a > 0 ? inside - Coverage(distance + style.borderWidth) : 0;
    Mix mix;
    mix.Add(style.border, edge);
    // A see-through border lets the fill show: at alpha 51, a full edge leaves the fill a share of
    // 0.8.
    mix.Add(fill, inside - edge * static_cast<float>(style.border.a) / 255);
    if (style.shadow > 0 && inside < 1) {
        // The shadow is the same box moved down by half its length. With shadow 8, a point outside
        // the box and 4 beyond the shadow's own edge gets 0.5 * 0.5 * 0.5 = 0.125.
        const float beyond = DistanceTo({point.x, point.y - style.shadow / 2}, half, radius);
        const float near = std::clamp(1 - beyond / style.shadow, 0.0F, 1.0F);
        mix.Add(Color::BLACK, (1 - inside) * near * near * SHADOW_OPACITY);
    }
    return mix.Packed();
}

} // namespace

int Margin(const BoxStyle& style) {
    // Half the shadow for its shift down and all of it for the fading: 8 gives 4 + 8 = 12.
    return static_cast<int>(std::ceil(style.shadow * 1.5F));
}

int EndWidth(const BoxStyle& style) {
    return Margin(style) + static_cast<int>(std::ceil(std::max(style.radius, style.borderWidth))) +
           1;
}

Surface Render(const BoxStyle& style, int width, int height) {
    const int margin = Margin(style);
    Surface surface(width + 2 * margin, height + 2 * margin);
    const Vec2 half = Cell{width, height}.ToVec2() / 2;
    const Vec2 middle = Cell{surface.Width() - 1, surface.Height() - 1}.ToVec2() / 2;
    const int end = EndWidth(style);
    // Well between the corners a row is its neighbour's whenever their fills round alike, which
    // spares most of a tall box: there no pixel's coverage depends on the row.
    const float radius = std::min({style.radius, half.x, half.y});
    // With half.y 50, radius 8 and border 2 this is 19, so rows within 31 of both the box's and
    // the shadow's middle are straight.
    const float clear = 2 * radius + style.borderWidth + 1;
    const auto isStraight = [&](float y) {
        return std::abs(y) <= half.y - clear && std::abs(y - style.shadow / 2) <= half.y - clear;
    };
    // The fill of the row above, when that row was straight too.
    bool aboveIsStraight = false;
    std::uint32_t straightFill = 0;
    for (int y = 0; y < surface.Height(); ++y) {
        const float down = std::clamp(static_cast<float>(y - margin) / (2 * half.y), 0.0F, 1.0F);
        const Color fill = Lerp(style.top, style.bottom, down);
        const auto row = surface.Row(y);
        const bool straight = isStraight(static_cast<float>(y) - middle.y);
        if (straight && aboveIsStraight && straightFill == fill.Packed()) {
            std::ranges::copy(surface.Row(y - 1), row.begin());
            continue;
        }
        aboveIsStraight = straight;
        straightFill = fill.Packed();
        std::uint32_t pixel = 0;
        for (int x = 0; x < (surface.Width() + 1) / 2; ++x) {
            pixel = x <= end ? PixelAt(style, Cell{x, y}.ToVec2() - middle, half, fill) : pixel;
            // The count is rounded up, so an odd width's middle column is written too, onto
            // itself.
            row[x] = row[row.size() - 1 - x] = pixel;
        }
    }
    return surface;
}

} // namespace BoxRaster
