#pragma once

#include "platform/base/Color.h"

#include <SDL.h>
#include <memory>
#include <span>
#include <string>

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

/// Pixels in memory, always 32-bit ARGB with straight alpha.
class Surface {
public:
    /// Clear.
    Surface(int width, int height);
    /// Takes over what an SDL call returned; throws its error when that is null.
    explicit Surface(SDL_Surface* surface);
    /// Throws on anything but a sound PNG or JPEG.
    static Surface Decode(std::string_view bytes);

    SDL_Surface* Get() const { return surface_.get(); }
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    std::span<std::uint32_t> Row(int y) const;
    Color PixelAt(int x, int y) const;
    bool IsOpaque() const;

    /// Smooth, however much smaller.
    Surface Resized(int width, int height) &&;
    void MakeGray();
    void SavePng(const std::string& path) const;

private:
    Surface Stretched(int width, int height) const;

    SdlPointer<SDL_Surface> surface_;
};
