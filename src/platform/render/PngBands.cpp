#include "platform/render/PngBands.h"

#include "platform/base/Parallel.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>
#include <zlib.h>

namespace {

constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr unsigned MOST_THREADS = 4;
/// Below this many pixels another thread costs more than it saves.
constexpr std::uint64_t PIXELS_FOR_THREADS = 1 << 18;
constexpr std::uint8_t COLOUR_RGB = 2;
constexpr std::uint8_t COLOUR_RGBA = 6;
constexpr std::uint32_t OPAQUE = 0xFF000000;
/// The length of a header chunk's data.
constexpr std::uint32_t HEADER_BYTES = 13;
/// No stored picture is larger; a damaged header must not ask for gigabytes.
constexpr std::uint32_t MOST_SIDE = 8192;

std::uint32_t NumberAt(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes.substr(at, 4)) {
        value = value << 8 | byte;
    }
    return value;
}

/// Behind it, the first band's data begins.
constexpr std::size_t ZLIB_HEADER = 2;
/// Deflate makes at most this many bytes of each byte of its stream, so a band whose data is
/// shorter than its rows need is damaged, and is refused before room is made for it.
constexpr std::uint64_t MOST_INFLATION = 1032;

struct Layout {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t bytesPerPixel = 0;
    std::uint32_t bandRows = 0;
    /// Each band's data chunk: its name, data and check sum, which is checked where it is used.
    std::vector<std::string_view> bands;

    std::size_t RowBytes() const { return 1 + std::size_t{width} * bytesPerPixel; }

    std::uint32_t TopOf(std::size_t band) const {
        return static_cast<std::uint32_t>(std::uint64_t{band} * bandRows);
    }

    /// All bands but the last hold `bandRows`, which may be more than the picture has.
    std::uint32_t RowsOf(std::size_t band) const {
        return static_cast<std::uint32_t>(
            std::min<std::uint64_t>(bandRows, height - std::uint64_t{band} * bandRows));
    }

    /// The deflated rows of a band, past the stream's header in the first.
    std::string_view DataOf(std::size_t band) const {
        const std::size_t skipped = band == 0 ? ZLIB_HEADER : 0;
        return bands[band].substr(4 + skipped, bands[band].size() - 8 - skipped);
    }
};

/// Whether the bands are as many as the rows need, each with data enough for its rows.
bool IsSound(const Layout& layout) {
    if (layout.width == 0 || layout.bandRows == 0) {
        return false;
    }
    const std::uint64_t bands =
        (std::uint64_t{layout.height} + layout.bandRows - 1) / layout.bandRows;
    if (bands != layout.bands.size() || layout.bands.front().size() <= 8 + ZLIB_HEADER) {
        return false;
    }
    for (std::size_t band = 0; band < layout.bands.size(); ++band) {
        const std::uint64_t raw = std::uint64_t{layout.RowBytes()} * layout.RowsOf(band);
        if (raw > layout.DataOf(band).size() * MOST_INFLATION) {
            return false;
        }
    }
    return true;
}

/// The picture's chunks, when they are laid out as the build writes them.
std::optional<Layout> Read(std::string_view png) {
    if (!png.starts_with(SIGNATURE)) {
        return std::nullopt;
    }
    Layout layout;
    for (std::size_t at = SIGNATURE.size(); at + 12 <= png.size();) {
        const std::uint32_t length = NumberAt(png, at);
        if (length > png.size() - at - 12) {
            return std::nullopt;
        }
        const std::string_view kind = png.substr(at + 4, 4);
        const std::string_view data = png.substr(at + 8, length);
        if (kind == "IHDR") {
            if (length != HEADER_BYTES) {
                return std::nullopt;
            }
            const bool plain = data[8] == 8 && data.substr(10) == std::string_view("\0\0\0", 3);
            const auto colour = static_cast<std::uint8_t>(data[9]);
            const std::uint32_t width = NumberAt(data, 0);
            const std::uint32_t height = NumberAt(data, 4);
            const bool sized = width > 0 && width <= MOST_SIDE && height > 0 && height <= MOST_SIDE;
            if (!plain || !sized || (colour != COLOUR_RGB && colour != COLOUR_RGBA)) {
                return std::nullopt;
            }
            layout.width = width;
            layout.height = height;
            layout.bytesPerPixel = colour == COLOUR_RGB ? 3 : 4;
        } else if (kind == PngBands::CHUNK && length == 4) {
            layout.bandRows = NumberAt(data, 0);
        } else if (kind == "IDAT") {
            layout.bands.push_back(png.substr(at + 4, length + 8));
        }
        at += 12 + length;
    }
    if (!IsSound(layout)) {
        return std::nullopt;
    }
    return layout;
}

bool IsIntact(std::string_view chunk) {
    const std::string_view covered = chunk.substr(0, chunk.size() - 4);
    const auto sum = crc32_z(0, reinterpret_cast<const Bytef*>(covered.data()), covered.size());
    return sum == NumberAt(chunk, covered.size());
}

/// Inflates one band's rows and writes them as pixels; false when the data is not as promised.
bool DecodeBand(const Layout& layout, std::size_t band, Surface& surface) {
    if (!IsIntact(layout.bands[band])) {
        return false;
    }
    const std::string_view data = layout.DataOf(band);
    const std::uint32_t top = layout.TopOf(band);
    const std::uint32_t rows = layout.RowsOf(band);
    std::string raw(layout.RowBytes() * rows, '\0');
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        return false;
    }
    // A chunk holds less than 4 GB, and a band at most 8192 rows of 8192 pixels: both fit zlib's
    // counts.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(raw.data());
    stream.avail_out = static_cast<uInt>(raw.size());
    const int result = inflate(&stream, Z_SYNC_FLUSH);
    const bool whole = stream.avail_out == 0 && (result == Z_OK || result == Z_STREAM_END);
    inflateEnd(&stream);
    if (!whole) {
        return false;
    }
    for (std::uint32_t y = 0; y < rows; ++y) {
        const auto* in = reinterpret_cast<const std::uint8_t*>(raw.data()) + y * layout.RowBytes();
        if (*in++ != 0) {
            return false;
        }
        for (std::uint32_t& pixel : surface.Row(static_cast<int>(top + y))) {
            const std::uint32_t alpha = layout.bytesPerPixel == 4 ? in[3] : OPAQUE >> 24;
            pixel = alpha << 24 | std::uint32_t{in[0]} << 16 | std::uint32_t{in[1]} << 8 | in[2];
            in += layout.bytesPerPixel;
        }
    }
    return true;
}

} // namespace

int PngBands::Threads() {
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1U, MOST_THREADS));
}

std::optional<Surface> PngBands::Decode(std::string_view png) {
    const std::optional<Layout> layout = Read(png);
    if (!layout) {
        return std::nullopt;
    }
    Surface surface(static_cast<int>(layout->width), static_cast<int>(layout->height));
    std::atomic<bool> failed = false;
    const bool large = std::uint64_t{layout->width} * layout->height >= PIXELS_FOR_THREADS;
    Parallel::ForEach(layout->bands.size(), large ? Threads() : 1, [&](std::size_t band) {
        if (!failed && !DecodeBand(*layout, band, surface)) {
            failed = true;
        }
    });
    if (failed) {
        return std::nullopt;
    }
    return surface;
}
