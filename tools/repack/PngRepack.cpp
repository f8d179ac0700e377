#include "PngRepack.h"

#include <SDL_image.h>
#include <csetjmp>
#include <memory>
#include <png.h>
#include <stdexcept>
#include <vector>

namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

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
    SurfacePointer converted(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0),
                             &SDL_FreeSurface);
    if (!converted) {
        throw std::runtime_error(std::string("no picture: ") + SDL_GetError());
    }
    return converted;
}

void Append(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
}

void Flush(png_structp /*png*/) {}

/// libpng reports its errors by a long jump, so nothing here may need destroying but its own.
bool WriteUnfiltered(const SDL_Surface& surface, const std::vector<png_bytep>& rows,
                     std::string& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, Append, Flush);
    const bool hasAlpha = surface.format->format == SDL_PIXELFORMAT_RGBA32;
    png_set_IHDR(png, info, static_cast<png_uint_32>(surface.w),
                 static_cast<png_uint_32>(surface.h), 8,
                 hasAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_rows(png, info, const_cast<png_bytepp>(rows.data()));
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::string RepackPng(std::string_view png) {
    const SurfacePointer surface = InPngOrder(Decode(png));
    std::vector<png_bytep> rows;
    for (int y = 0; y < surface->h; ++y) {
        rows.push_back(static_cast<png_bytep>(surface->pixels) + y * surface->pitch);
    }
    std::string out;
    if (!WriteUnfiltered(*surface, rows, out)) {
        throw std::runtime_error("the picture could not be written again");
    }
    return out;
}
