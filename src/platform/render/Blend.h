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

/// Puts `width` x `height` pixels of `from` onto `to`, each multiplied by `tint` first (its
/// opacity too) and then blended by its alpha, or, when `blend` is false, put as it is.
void Copy(const Pixels& from, const Pixels& to, int width, int height, Color tint, bool blend);

} // namespace Blend
