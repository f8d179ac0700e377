// Decodes the input as a stored picture, as the painter does: the banded form first, then any
// other PNG or JPEG. A damaged picture must be refused with an error, never read out of bounds.

#include "fuzz/FuzzTarget.h"
#include "platform/render/PngBands.h"
#include "platform/render/Surface.h"

#include <stdexcept>

static void Fuzz(std::string_view input) {
    try {
        const Surface surface = Surface::Decode(input);
        if (surface.Width() <= 0 || surface.Height() <= 0) {
            throw std::logic_error("a decoded picture without pixels");
        }
    } catch (const std::runtime_error&) {
        // Refused, as a damaged picture should be.
    }
}
