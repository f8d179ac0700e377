#pragma once

#include "platform/render/Surface.h"

/// Stretches a picture smoothly, each pixel of the target mixed from the four of the source
/// around its centre, in the fixed-point steps SDL's linear stretch takes, to the last bit. Row
/// by row through loops the compiler vectorises, and a large picture in bands of rows on several
/// threads.
namespace SmoothStretch {

/// Fills the whole of `to` from the whole of `from`, on up to `threads` threads.
void Stretch(const Surface& from, const Surface& to, int threads = 1);

} // namespace SmoothStretch
