#include "platform/render/Surface.h"

#include "platform/base/Error.h"
#include "platform/base/ThreadEnd.h"
#include "platform/render/PngBands.h"
#include "platform/render/SmoothStretch.h"

#include <SDL_image.h>
#include <SDL_thread.h>
#include <algorithm>

namespace {

constexpr auto FORMAT = SDL_PIXELFORMAT_ARGB8888;
constexpr std::uint32_t OPAQUE = 0xFF000000;
constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
/// A chunk's length, kind and check sum, around its data.
constexpr std::size_t PNG_CHUNK_FRAME = 12;

/// Whether each chunk of a PNG, up to its end chunk, lies within the file. SDL_image reads on
/// past the end of a file as if its last bytes went on, so a damaged length would keep it
/// inflating them for minutes.
bool ChunksFit(std::string_view png) {
    for (std::size_t at = PNG_SIGNATURE.size(); at < png.size();) {
        if (png.size() - at < PNG_CHUNK_FRAME) {
            return false;
        }
        std::uint32_t length = 0;
        for (const unsigned char byte : png.substr(at, 4)) {
            length = length << 8 | byte;
        }
        if (length > png.size() - at - PNG_CHUNK_FRAME) {
            return false;
        }
        if (png.substr(at + 4, 4) == "IEND") {
            break;
        }
        at += PNG_CHUNK_FRAME + length;
    }
    return true;
}

Color Unpack(std::uint32_t pixel) {
    return Color::Hex(pixel, static_cast<std::uint8_t>(pixel >> 24));
}

template <class Function>
void MapPixels(const Surface& surface, Function function) {
    for (int y = 0; y < surface.Height(); ++y) {
        for (std::uint32_t& pixel : surface.Row(y)) {
            pixel = function(pixel);
        }
    }
}

std::uint32_t Premultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    const std::uint32_t redBlue = (pixel & 0xFF00FF) * (alpha + 1) >> 8 & 0xFF00FF;
    const std::uint32_t green = (pixel & 0xFF00) * (alpha + 1) >> 8 & 0xFF00;
    return alpha << 24 | redBlue | green;
}

std::uint32_t Straight(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    // Filtering leaves a solid area a step or two short of opaque.
    if (alpha >= 253 || alpha == 0) {
        return alpha == 0 ? 0 : pixel | OPAQUE;
    }
    const auto channel = [&](int shift) {
        return std::min(255U, (pixel >> shift & 0xFF) * 255 / alpha) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

} // namespace

Surface::Surface(int width, int height)
    : Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, FORMAT)) {}

Surface::Surface(SDL_Surface* surface) : surface_(surface) {
    if (surface_ && surface_->format->format != FORMAT) {
        surface_.reset(SDL_ConvertSurfaceFormat(surface, FORMAT, 0));
    }
    if (!surface_) {
        Fail("no picture: {}", SDL_GetError());
    }
}

Surface Surface::Decode(std::string_view bytes) {
    if (std::optional<Surface> banded = PngBands::Decode(bytes)) {
        return std::move(*banded);
    }
    // Pictures are decoded on workers too, and SDL frees the text of a thread's last error only
    // for its own threads.
    ThreadEnd::Call(SDL_TLSCleanup);
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose);
    if (!stream) {
        Fail("no picture: it is empty");
    }
    if (bytes.starts_with(PNG_SIGNATURE) && !ChunksFit(bytes)) {
        Fail("no picture: a part of it runs past its end");
    }
    return Surface(IMG_isJPG(stream.get()) != 0 ? IMG_LoadJPG_RW(stream.get())
                                                : IMG_LoadPNG_RW(stream.get()));
}

std::span<std::uint32_t> Surface::Row(int y) const {
    const std::ptrdiff_t pixelsPerRow = surface_->pitch / 4;
    return {static_cast<std::uint32_t*>(surface_->pixels) + y * pixelsPerRow,
            static_cast<std::size_t>(Width())};
}

Color Surface::PixelAt(int x, int y) const {
    return Unpack(Row(y)[static_cast<std::size_t>(x)]);
}

bool Surface::IsOpaque() const {
    for (int y = 0; y < Height(); ++y) {
        if (std::ranges::any_of(Row(y), [](std::uint32_t pixel) { return pixel < OPAQUE; })) {
            return false;
        }
    }
    return true;
}

Surface Surface::Stretched(int width, int height) const {
    Surface result(width, height);
    SmoothStretch::Stretch(*this, result, PngBands::Threads());
    return result;
}

Surface Surface::Resized(int width, int height) && {
    Surface result = std::move(*this);
    if (width == result.Width() && height == result.Height()) {
        return result;
    }
    // Premultiplied, or clear pixels would bleed their colour; by halves, or some would be skipped.
    // Both turns leave an opaque picture as it is, and a large one is mostly opaque.
    const bool opaque = result.IsOpaque();
    if (!opaque) {
        MapPixels(result, Premultiplied);
    }
    while (result.Width() != width || result.Height() != height) {
        result = result.Stretched(std::max(width, (result.Width() + 1) / 2),
                                  std::max(height, (result.Height() + 1) / 2));
    }
    if (!opaque) {
        MapPixels(result, Straight);
    }
    return result;
}

void Surface::MakeGray() {
    MapPixels(*this, [](std::uint32_t pixel) { return Unpack(pixel).Grayed().Packed(); });
}

void Surface::SavePng(const std::string& path) const {
    if (IMG_SavePNG(Get(), path.c_str()) != 0) {
        Fail("cannot write {}: {}", path, SDL_GetError());
    }
}
