/*
 * Draws the stage into a window, evenly scaled and centred, with the background colour showing
 * where the shapes differ. Draw fetches the window's current picture, clears, lets DisplayList
 * paint through the painter and presents the result. The picture is null unless the renderer is
 * the software one.
 */
#include "platform/host/WindowCanvas.h"

#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/engine/DisplayList.h"
#include "platform/engine/Stage.h"
#include "platform/render/Painter.h"
#include "platform/render/Surface.h"

#include <algorithm>

namespace {

constexpr Color BACKGROUND = Color::Hex(0x05060A);

SDL_Renderer* OpenRenderer(SDL_Window* window) {
    // Index -1 leaves the choice of driver to SDL, which may settle on the software renderer.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr) {
        Fail("cannot draw in the window: {}", SDL_GetError());
    }
    return renderer;
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

} // namespace

struct WindowCanvas::Impl {
    explicit Impl(SDL_Window* shown) : window(shown) {}

    // Each initializer below uses the fields above it, down to Picture(), which reads `software`
    // and `window`. Reordering the fields would read them before they are set.
    SDL_Window* window;
    SdlPointer<SDL_Renderer> renderer{OpenRenderer(window)};
    bool software = IsSoftware(renderer.get());
    Painter painter{renderer.get(), Picture()};

    /// What the software renderer draws into. The window makes it anew when its size changes,
    /// and the renderer then asks for the new one too.
    SDL_Surface* Picture() const { return software ? SDL_GetWindowSurface(window) : nullptr; }
};

WindowCanvas::WindowCanvas(SDL_Window* window) : impl_(std::make_unique<Impl>(window)) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(impl_->renderer.get(), &info);
    Log::Info("[Window] drawing with the {} renderer{}", info.name,
              impl_->painter.CopiesItself() ? ", copying pixels itself" : "");
}

WindowCanvas::~WindowCanvas() = default;

Transform WindowCanvas::FitInto(Cell area) {
    const Vec2 size = area.ToVec2();
    // The smaller ratio keeps the whole design visible. A design of 100 by 200 in an area of 300
    // by 400 would get min(3, 2) = 2 and, with 100 pixels left over in width, the corner (50, 0).
    const float scale = std::min(size.x / Stage::DESIGN_SIZE.x, size.y / Stage::DESIGN_SIZE.y);
    const Vec2 corner = (size - Stage::DESIGN_SIZE * scale) / 2;
    return {.origin = Cell{RoundToInt(corner.x), RoundToInt(corner.y)}.ToVec2(),
            .scale = {scale, scale}};
}

void WindowCanvas::Draw() {
    SDL_Renderer* renderer = impl_->renderer.get();
    // Comes before any painting, because a resize makes the surface the painter last had invalid.
    impl_->painter.SetPicture(impl_->Picture());
    Cell size;
    // The size in real pixels, which on a high-density display can exceed the window size that
    // mouse events are measured in.
    SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
    const Transform screen = FitInto(size);
    SDL_SetRenderDrawColor(renderer, BACKGROUND.r, BACKGROUND.g, BACKGROUND.b, BACKGROUND.a);
    SDL_RenderClear(renderer);
    impl_->painter.Begin(screen.origin, screen.scale.x);
    DisplayList().Draw(impl_->painter);
    impl_->painter.End();
    SDL_RenderPresent(renderer);
}

bool WindowCanvas::CopiesItself() const {
    return impl_->painter.CopiesItself();
}

void WindowCanvas::ForgetTextures() {
    impl_->painter.ForgetTextures();
}
