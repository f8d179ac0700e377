#pragma once

#include "platform/base/Color.h"

#include <optional>
#include <string>

class Surface;

/// The one typeface.
namespace Font {

/// Where the baseline lies below the middle of a line, as a share of the size.
inline constexpr float BASELINE_DROP = 0.36F;

/// Names the font file in the package; it is opened when first needed.
void Use(std::string address);

/// The width of a character as a share of the size.
float Advance(char32_t character);

struct GlyphLook {
    char32_t character;
    int pixelSize;
    /// Above 0, the glyph's outline of that many pixels in place of its fill.
    int outline;
    Color color;
};
/// None for a blank. `left` and `top` lead from the start of the baseline to the corner.
std::optional<Surface> Render(const GlyphLook& look, int& left, int& top);

} // namespace Font
