/*
 * Draws the stage into a surface in memory, whose pixels can then be read or saved, and posts keys
 * along the same path as a window's events. DrawIfChanged consults the stage's invalid mark first,
 * so that a still stage costs no drawing.
 */
#include "platform/host/OffscreenHost.h"

#include "platform/base/Error.h"
#include "platform/engine/DisplayList.h"
#include "platform/engine/Stage.h"
#include "platform/host/SdlInput.h"
#include "platform/render/Surface.h"

// The order of the fields matters: the renderer draws into the surface and the painter uses both,
// so they are built in this order and destroyed in reverse.
struct OffscreenHost::Impl {
    Surface surface{RoundToInt(Stage::DESIGN_SIZE.x), RoundToInt(Stage::DESIGN_SIZE.y)};
    SdlPointer<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(surface.Get())};
    Painter painter{renderer.get(), surface.Get()};
};

OffscreenHost::OffscreenHost() : impl_(std::make_unique<Impl>()) {}

OffscreenHost::~OffscreenHost() = default;

void OffscreenHost::Draw() {
    impl_->painter.Begin({}, 1);
    DisplayList().Draw(impl_->painter);
    impl_->painter.End();
    // SDL may hold drawing commands back in a batch. PixelAt and SavePng read the surface
    // directly, so the commands must be carried out by now.
    SDL_RenderFlush(impl_->renderer.get());
    // Clears the mark after a direct Draw too; otherwise the next DrawIfChanged would paint the
    // same picture again.
    Stage::TakeInvalid();
}

bool OffscreenHost::DrawIfChanged() {
    const bool changed = Stage::TakeInvalid();
    if (changed) {
        Draw();
    }
    return changed;
}

Color OffscreenHost::PixelAt(int x, int y) const {
    return impl_->surface.PixelAt(x, y);
}

void OffscreenHost::SavePng(const std::string& path) const {
    // Blending leaves the picture's own opacity a little short of full.
    const SdlPointer<SDL_Surface> opaque(
        SDL_ConvertSurfaceFormat(impl_->surface.Get(), SDL_PIXELFORMAT_RGB24, 0));
    Surface(SDL_DuplicateSurface(opaque.get())).SavePng(path);
}

void OffscreenHost::PostKey(const std::string& name, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = SDL_GetKeyFromName(name.c_str());
    if (event.key.keysym.sym == SDLK_UNKNOWN) {
        Fail("there is no key \"{}\"", name);
    }
    PostSdlEvent(event, {});
}
