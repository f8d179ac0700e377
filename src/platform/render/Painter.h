#pragma once

#include "platform/render/BoxStyle.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Transform.h"

#include <functional>

struct SDL_Renderer;
struct SDL_Surface;

/// Where and how a node's own coordinates appear on the design-size screen.
struct PaintState {
    Transform transform;
    /// Design pixels per unit when no node is scaled. Pictures and text are rasterised for this
    /// scale and only stretched while an animation departs from it.
    float restScale = 1;
    Rect clip;
    /// Its opacity is the node's alpha.
    Color tint;
    bool grayed = false;
};

/// How a picture is drawn, besides where.
struct SpriteOptions {
    bool flipX = false;
    /// Its texture stays once nothing draws it, in a small room of its own: for a ground that the
    /// player keeps coming back to, which would otherwise be made again each time.
    bool keptAside = false;
};

/// Draws boxes, pictures and text with an SDL renderer. Everything is rasterised once at the exact
/// size it has on screen and cached, which keeps it sharp at any window size and lets the software
/// renderer use plain copies.
class Painter {
public:
    /// `picture` is what a software renderer draws into; given, the painter copies pixels onto it
    /// itself, as the renderer would but faster.
    explicit Painter(SDL_Renderer* renderer, SDL_Surface* picture = nullptr);
    ~Painter();

    /// For a renderer whose picture is made anew, as a window's is when it changes size; none
    /// leaves every copy to the renderer.
    void SetPicture(SDL_Surface* picture);
    /// Whether it copies onto a picture itself, rather than through the renderer.
    bool CopiesItself() const;

    /// Starts a picture whose design-size screen is `pixelScale` times as large, at `origin`.
    void Begin(Vec2 origin, float pixelScale);
    void SetState(const PaintState& state);
    const PaintState& State() const;

    void DrawBox(const Rect& rect, const BoxStyle& style);
    void DrawSprite(const Rect& rect, const Sprite& sprite, const SpriteOptions& options = {});
    /// Starts decoding a picture that a node will draw in a rectangle of `size` at `restScale`, for
    /// the painter that draws on screen (the last made), unless its texture is at hand: a large
    /// one at the size it will be drawn at, which it then takes only the room of, and one whose
    /// texture will be kept aside kept until it is drawn.
    static void PrepareSprite(const Sprite& sprite, Vec2 size, float restScale,
                              const SpriteOptions& options);
    /// Whether a picture is large enough to be kept only as its texture when drawn no larger, and
    /// so is best prepared once the size it is drawn at is known.
    static bool IsLarge(const Sprite& sprite);
    /// Covers whole pixels, so that neighbouring tiles leave no seam.
    void DrawTile(const Rect& rect, const Sprite& sprite);
    /// Starts rendering, on other threads, the glyphs that a DrawText of the same text in the same
    /// state would need and that are not cached yet. Once drawn, a picture forgets what was
    /// prepared and not drawn.
    void PrepareText(Vec2 origin, const TextLayout& text, Color outline);
    void DrawText(Vec2 origin, const TextLayout& text, Color outline);
    /// Runs the drawing of a picture without drawing anything, to learn which of its pictures
    /// still have to be decoded, and starts decoding them all at once.
    void Foresee(const std::function<void()>& draw);
    void End();

    /// Drops every texture, as needed after the graphics device was lost.
    void ForgetTextures();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
