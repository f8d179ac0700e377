#pragma once

#include "platform/base/Color.h"

#include <cstddef>
#include <cstdint>

/// Puts pixels onto a software picture, as the renderer's own copies do to the last bit but
/// several times as fast: a copy goes row by row through loops the compiler can vectorise.
namespace Blend {

/// 32-bit ARGB pixels with straight alpha, owned elsewhere.
struct Pixels {
    std::uint32_t* first = nullptr;
    /// From one row to the next, in pixels.
    std::ptrdiff_t stride = 0;

    std::uint32_t* Row(int y) const { return first + y * stride; }
};

/// How copied pixels meet those beneath.
enum class Mix {
    /// They replace them.
    Put,
    /// They are blended by their alpha, each share rounded down by 1/256.
    Blend,
    /// They are blended in whole steps of 1/255, as the renderer does when it stretches.
    BlendInSteps,
};

/// Puts `width` x `height` pixels of `from` onto `to`, each multiplied by `tint` first (its
/// opacity too). A tinted pixel is always blended in steps.
void Copy(const Pixels& from, const Pixels& to, int width, int height, Color tint, Mix mix);

/// As Copy of `width` columns that are all alike, given only the first: each pixel of `from`'s
/// column is laid across its row of `to`.
void Spread(const Pixels& from, const Pixels& to, int width, int height, Color tint, Mix mix);

/// A picture of `fromWidth` x `fromHeight` stretched to `toWidth` x `toHeight`, each pixel of the
/// target taken from the source's pixel nearest its centre, in the renderer's fixed-point steps.
/// Only the part from `left`, `top` on, `width` x `height`, is drawn, at the start of `to`.
struct Stretch {
    int fromWidth, fromHeight, toWidth, toHeight;
    int left, top, width, height;
};

void CopyStretched(const Pixels& from, const Pixels& to, const Stretch& stretch, Color tint,
                   Mix mix);
/// As CopyStretched of columns that are all alike, given only the first, as Spread.
void SpreadStretched(const Pixels& from, const Pixels& to, const Stretch& stretch, Color tint,
                     Mix mix);

} // namespace Blend
