#pragma once

#include "platform/render/Surface.h"

#include <cstdint>
#include <optional>
#include <string_view>

/// The form in which the build stores pictures, and its decoder. The rows are unfiltered and the
/// compressed stream is cut into bands of rows by full flushes, so that each band inflates on its
/// own, each in a data chunk of its own; a private chunk before the data gives the rows in a band.
/// Other readers see a plain PNG. A large picture is decoded on several threads, so that it costs
/// a fraction of the time.
namespace PngBands {

/// The chunk's name: ancillary, private and safe to copy.
constexpr std::string_view CHUNK = "roWs";
constexpr std::uint32_t ROWS = 128;

/// The threads that decode pictures at once; memory is as much the limit as arithmetic.
int Threads();

/// The pixels of a PNG in that form, or none when it is in another, which SDL_image then reads.
std::optional<Surface> Decode(std::string_view png);

} // namespace PngBands
