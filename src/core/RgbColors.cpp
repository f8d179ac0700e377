/*
 * Builds colours from whole-number channels and averages them channel by channel.
 */
#include "core/RgbColors.h"

#include <cstdint>

namespace Deepward::Utils {

Color NormalizeRGB(int r, int g, int b) {
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
            static_cast<std::uint8_t>(b)};
}

Color MixColor(Color a, Color b, float alpha) {
    // The division drops halves: 255 and 0 give 127.
    return NormalizeRGB((a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2).Faded(alpha);
}

} // namespace Deepward::Utils
