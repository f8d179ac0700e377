/*
 * Decodes a PNG into a surface, brings it to RGB or RGBA bytes, deflates it row by row and writes
 * the chunks by hand. Compress returns the stream together with the offset of each band, and
 * RepackPng cuts the stream at those offsets into one IDAT chunk a band. A failure at any step
 * throws, so no partial picture is returned.
 */
#include "PngRepack.h"

#include "platform/render/PngBands.h"

#include <SDL_image.h>
#include <array>
#include <memory>
#include <stdexcept>
#include <vector>
#include <zlib.h>

namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr int COMPRESSION = 6;
constexpr std::uint8_t COLOUR_RGB = 2;
constexpr std::uint8_t COLOUR_RGBA = 6;

// A stream that could not be made leaves the surface null too, so both failures end in the one
// check below.
SurfacePointer Decode(std::string_view png) {
    SDL_RWops* stream = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    SurfacePointer surface(stream ? IMG_LoadPNG_RW(stream) : nullptr, &SDL_FreeSurface);
    if (stream) {
        SDL_RWclose(stream);
    }
    if (!surface) {
        throw std::runtime_error(std::string("no picture: ") + SDL_GetError());
    }
    return surface;
}

/// Rows of three or four bytes a pixel, in the order PNG stores them.
SurfacePointer InPngOrder(SurfacePointer surface) {
    const Uint32 format = surface->format->format;
    if (format == SDL_PIXELFORMAT_RGB24 || format == SDL_PIXELFORMAT_RGBA32) {
        return surface;
    }
    // Whatever is neither RGB24 nor RGBA32, such as a palette picture, becomes RGBA, even if it is
    // opaque.
    SurfacePointer converted(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0),
                             &SDL_FreeSurface);
    if (!converted) {
        throw std::runtime_error(std::string("no picture: ") + SDL_GetError());
    }
    return converted;
}

// Highest byte first, as PNG wants it: 720 becomes 00 00 02 D0.
void AppendNumber(std::string& out, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) {
        out.push_back(static_cast<char>(value >> shift & 0xFF));
    }
}

void AppendChunk(std::string& out, std::string_view kind, std::string_view data) {
    AppendNumber(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length, because a chunk's check sum covers its kind and data but not its
    // length.
    const std::size_t start = out.size();
    out.append(kind);
    out.append(data);
    const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + start);
    AppendNumber(
        out, static_cast<std::uint32_t>(crc32(0, bytes, static_cast<uInt>(out.size() - start))));
}

/// The rows, each led by filter 0, deflated with a full flush at the start of every band, so
/// that no band refers back into another. Gives the stream and where each band begins in it.
std::pair<std::string, std::vector<std::uint32_t>> Compress(const SDL_Surface& surface,
                                                            int bytesPerPixel) {
    z_stream stream{};
    if (deflateInit(&stream, COMPRESSION) != Z_OK) {
        throw std::runtime_error("zlib would not start");
    }
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> ending(&stream, &deflateEnd);
    // One byte for the filter, then the pixels: 720 pixels of four bytes make 2881.
    const std::size_t rowBytes = 1 + static_cast<std::size_t>(surface.w * bytesPerPixel);
    // deflateBound reckons with a single finishing call, so each band gets 64 bytes more for its
    // flush.
    std::string out(deflateBound(&stream, static_cast<uLong>(rowBytes * surface.h)) +
                        64 * static_cast<std::size_t>(surface.h / PngBands::ROWS + 1),
                    '\0');
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    std::vector<std::uint32_t> starts;
    std::string row(rowBytes, '\0');
    for (int y = 0; y < surface.h; ++y) {
        if (y % PngBands::ROWS == 0) {
            // The row before ended with a full flush, which left nothing pending, so the output so
            // far is exactly where this band begins.
            starts.push_back(static_cast<std::uint32_t>(stream.total_out));
        }
        const auto* pixels = static_cast<const char*>(surface.pixels) + y * surface.pitch;
        // Byte 0 stays 0, which is the filter. Rows are copied one at a time because the surface's
        // pitch may be wider than its pixels.
        row.replace(1, rowBytes - 1, pixels, rowBytes - 1);
        stream.next_in = reinterpret_cast<Bytef*>(row.data());
        stream.avail_in = static_cast<uInt>(row.size());
        const bool last = y + 1 == surface.h;
        const bool endsBand = (y + 1) % PngBands::ROWS == 0;
        // The last row is tested first: where the height is a multiple of ROWS it also ends a
        // band, and the stream must be finished, not just flushed.
        const int flush = last ? Z_FINISH : endsBand ? Z_FULL_FLUSH : Z_NO_FLUSH;
        const int result = deflate(&stream, flush);
        if ((last && result != Z_STREAM_END) || (!last && result != Z_OK) || stream.avail_in != 0) {
            throw std::runtime_error("zlib ran out of room");
        }
    }
    out.resize(stream.total_out);
    return {std::move(out), std::move(starts)};
}

} // namespace

std::string RepackPng(std::string_view png) {
    const SurfacePointer surface = InPngOrder(Decode(png));
    const bool hasAlpha = surface->format->format == SDL_PIXELFORMAT_RGBA32;
    const auto [compressed, starts] = Compress(*surface, hasAlpha ? 4 : 3);

    std::string header;
    AppendNumber(header, static_cast<std::uint32_t>(surface->w));
    AppendNumber(header, static_cast<std::uint32_t>(surface->h));
    // Depth 8, the colour type, then deflate, adaptive filtering and no interlacing.
    header += {8, static_cast<char>(hasAlpha ? COLOUR_RGBA : COLOUR_RGB), 0, 0, 0};
    std::string bands;
    AppendNumber(bands, PngBands::ROWS);

    std::string out(SIGNATURE);
    AppendChunk(out, "IHDR", header);
    AppendChunk(out, PngBands::CHUNK, bands);
    // A chunk for each band; the first holds zlib's header, the last its check sum.
    for (std::size_t band = 0; band < starts.size(); ++band) {
        // Each band runs to the start of the next, and the last to the end of the stream: starts
        // 0, 900 and 1700 in 2100 bytes give chunks of 900, 800 and 400.
        const std::size_t from = band == 0 ? 0 : starts[band];
        const std::size_t to = band + 1 < starts.size() ? starts[band + 1] : compressed.size();
        AppendChunk(out, "IDAT", std::string_view(compressed).substr(from, to - from));
    }
    AppendChunk(out, "IEND", "");
    return out;
}
