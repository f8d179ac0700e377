#pragma once

#include "platform/render/Transform.h"

#include <memory>

struct SDL_Window;

/// Draws the stage into a window with the renderer the window gets. Where that is the software
/// renderer, the painter copies pixels onto the window's own picture itself, as it does offscreen.
class WindowCanvas {
public:
    /// Throws when nothing can draw in the window.
    explicit WindowCanvas(SDL_Window* window);
    ~WindowCanvas();

    /// From design pixels into the middle of an area of that many pixels.
    static Transform FitInto(Cell area);

    /// The whole stage, fitted into the window.
    void Draw();
    /// Whether the painter copies onto the window's picture itself, as of the last picture drawn.
    bool CopiesItself() const;
    /// Drops every texture, as after a change of size or a lost graphics device.
    void ForgetTextures();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
