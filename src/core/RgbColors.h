#pragma once

#include "platform/base/Color.h"

/// Colours given as parts between 0 and 255, and their mixes.
namespace Deepward::Utils {

/// An opaque colour.
Color NormalizeRGB(int r, int g, int b);
/// Halfway between two colours, with the given opacity.
Color MixColor(Color a, Color b, float alpha);

} // namespace Deepward::Utils
