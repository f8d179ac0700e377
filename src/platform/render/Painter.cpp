#include "platform/render/Painter.h"

#include "platform/render/Blend.h"
#include "platform/render/BoxRaster.h"
#include "platform/render/DecodedPictures.h"
#include "platform/render/Font.h"
#include "platform/render/FrameResizes.h"
#include "platform/render/GlyphWorkers.h"
#include "platform/render/PngBands.h"
#include "platform/render/TextureCache.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <utility>

namespace {

enum class Kind : std::uint32_t { Box, Sprite, Glyph };

constexpr int MAX_TEXTURE_SIDE = 4096;
/// A wide box is its two ends and copies of a strip this wide.
constexpr int BOX_STRIP = 96;
constexpr float CACHE_BYTES_AT_DESIGN_SIZE = 14 << 20;
/// Both sides of the city's ground.
constexpr float KEPT_ASIDE_BYTES_AT_DESIGN_SIZE = 5 << 20;
/// Enough for the largest picture and the icons of a busy window beside it.
constexpr std::size_t DECODED_BYTES = 12 << 20;
/// Of a picture that is not kept decoded once its texture is made.
constexpr float LARGE_PICTURE_PIXELS = 512 * 512;

constexpr float OUTLINE_PER_SIZE = 0.09F;
constexpr float BOLD_PER_SIZE = 0.03F;

int Round(float value) {
    constexpr float FAR = 1e6F;
    return std::abs(value) < FAR ? static_cast<int>(std::floor(value + 0.5F)) : 0;
}

int TextureSide(float pixels) {
    return std::clamp(Round(pixels), 1, MAX_TEXTURE_SIDE);
}

/// The painter last made, which is the one that draws on screen.
Painter* onScreen = nullptr;

/// The size of the texture of a picture drawn in a rectangle of `size` at `density`.
Cell SpriteSide(Vec2 size, float density) {
    return {TextureSide(size.x * density), TextureSide(size.y * density)};
}

SDL_Rect RoundEdges(const Rect& rect) {
    const int left = Round(rect.x);
    const int top = Round(rect.y);
    return {left, top, Round(rect.Right()) - left, Round(rect.Bottom()) - top};
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

template <class... Parts>
TextureCache::Key KeyOf(Kind kind, Parts... parts) {
    return {static_cast<std::uint32_t>(kind), static_cast<std::uint32_t>(parts)...};
}

std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

} // namespace

struct Painter::Impl {
    using Entry = TextureCache::Entry;

    SDL_Renderer* renderer;
    /// The picture itself, where the renderer is software and its pixels are laid out as ours.
    Blend::Pixels target;
    SDL_Rect targetBounds{};
    TextureCache cache{renderer};
    DecodedPictures decoded{DECODED_BYTES, PngBands::Threads()};
    GlyphWorkers glyphs{PngBands::Threads()};
    bool isSoftware = false;
    Vec2 origin;
    float pixelScale = 1;
    PaintState state;
    SDL_Rect clip{};
    /// Whether textures land pixel for pixel.
    bool atRest = true;
    /// While the picture is foreseen: the pictures it lacks textures for.
    std::optional<std::vector<DecodedPictures::Needed>> foreseen;
    /// Of those, the ones to be resized from their decoded pixels.
    struct ToResize {
        TextureCache::Key key;
        Sprite sprite;
        int width = 0;
        int height = 0;
    };
    std::vector<ToResize> toResize;
    FrameResizes resizes;

    float Density() const { return state.restScale * pixelScale; }
    Color Shade(Color color) const { return state.grayed ? color.Grayed() : color; }

    Rect ToPixels(const Rect& design) const {
        return {origin.x + design.x * pixelScale, origin.y + design.y * pixelScale,
                design.w * pixelScale, design.h * pixelScale};
    }

    /// Where a texture made for a rectangle of the node goes.
    SDL_Rect Target(const Rect& local, int width, int height) const {
        const Rect pixels = ToPixels(state.transform.Apply(local));
        const bool fits = std::abs(pixels.w - static_cast<float>(width)) <= 1 &&
                          std::abs(pixels.h - static_cast<float>(height)) <= 1;
        return atRest && fits ? SDL_Rect{Round(pixels.x), Round(pixels.y), width, height}
                              : RoundEdges(pixels);
    }

    void Copy(const Entry& entry, const SDL_Rect& from, const SDL_Rect& to, bool opaque,
              bool flipX = false) {
        const float degrees = state.transform.degrees;
        if (entry.IsBlank() || (degrees == 0 && SDL_HasIntersection(&to, &clip) == SDL_FALSE)) {
            return;
        }
        const Color tint = state.tint;
        const bool covers = opaque && tint.a == 255 && degrees == 0;
        if (target.first != nullptr && degrees == 0 && !flipX &&
            CopyItself(entry, from, to, covers)) {
            return;
        }
        SDL_Texture* texture = cache.TextureOf(entry);
        const bool smooth = !isSoftware && (from.w != to.w || from.h != to.h || degrees != 0);
        SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        SDL_RenderCopyEx(renderer, texture, &from, &to, degrees, nullptr,
                         flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }

    /// Whether a copy that is neither turned nor mirrored lands on the picture by our own loops.
    bool CopiesItself() const { return target.first != nullptr && state.transform.degrees == 0; }

    /// Neither clipped nor beyond the picture's edge, where each copy, stretched or not, can be
    /// made by our own loops.
    bool IsWhollyShown(const SDL_Rect& to) const {
        return Contains(clip, to) && Contains(targetBounds, to);
    }

    /// Lays a column of the texture across `to`, as copies of the alike columns beside it would.
    /// Only where the painter copies itself, whose textures can always be read.
    void Spread(const Entry& entry, const SDL_Rect& column, const SDL_Rect& to, bool opaque) const {
        if (!entry.IsBlank()) {
            CopyItself(entry, column, to, opaque && state.tint.a == 255, true);
        }
    }

    /// Copies pixel for pixel what the renderer would, only faster. False where it cannot: the
    /// entry's pixels cannot be read, or a stretched copy is cut by the clip. A spread copy
    /// takes only the first column of `from`, for all columns of `to`.
    bool CopyItself(const Entry& entry, const SDL_Rect& from, const SDL_Rect& to, bool covers,
                    bool spread = false) const {
        SDL_Rect inside{};
        SDL_Rect shown{};
        if (SDL_IntersectRect(&to, &clip, &inside) == SDL_FALSE ||
            SDL_IntersectRect(&inside, &targetBounds, &shown) == SDL_FALSE) {
            return true;
        }
        // The renderer stretches a copy that crosses the picture's edge onto a picture of its
        // own, which it then copies. One within the picture it stretches and blends in one pass,
        // rounding otherwise, and from a different start where the clip cuts it.
        const bool stretched = from.h != to.h || (!spread && from.w != to.w);
        const bool crossesEdge = !Contains(targetBounds, to);
        if (stretched && !crossesEdge && SDL_RectEquals(&to, &shown) == SDL_FALSE) {
            return false;
        }
        void* pixels = entry.pixels ? entry.pixels->Get()->pixels : nullptr;
        int pitch = entry.pixels ? entry.pixels->Get()->pitch : 0;
        // An entry made before the painter copied itself has only its texture.
        SDL_Texture* locked = entry.pixels ? nullptr : entry.texture.get();
        if (locked != nullptr && SDL_LockTexture(locked, nullptr, &pixels, &pitch) != 0) {
            return false;
        }
        // What the renderer was given before must land first.
        SDL_RenderFlush(renderer);
        const Blend::Pixels source{static_cast<std::uint32_t*>(pixels), pitch / 4};
        const Blend::Pixels onto{target.Row(shown.y) + shown.x, target.stride};
        const Blend::Mix mix = covers                      ? Blend::Mix::Put
                               : stretched && !crossesEdge ? Blend::Mix::BlendInSteps
                                                           : Blend::Mix::Blend;
        if (stretched) {
            const Blend::Stretch stretch{.fromWidth = from.w,
                                         .fromHeight = from.h,
                                         .toWidth = to.w,
                                         .toHeight = to.h,
                                         .left = shown.x - to.x,
                                         .top = shown.y - to.y,
                                         .width = shown.w,
                                         .height = shown.h};
            const Blend::Pixels start{source.Row(from.y) + from.x, source.stride};
            if (spread) {
                Blend::SpreadStretched(start, onto, stretch, state.tint, mix);
            } else {
                Blend::CopyStretched(start, onto, stretch, state.tint, mix);
            }
        } else if (spread) {
            Blend::Spread({source.Row(from.y + shown.y - to.y) + from.x, source.stride}, onto,
                          shown.w, shown.h, state.tint, mix);
        } else {
            Blend::Copy(
                {source.Row(from.y + shown.y - to.y) + from.x + shown.x - to.x, source.stride},
                onto, shown.w, shown.h, state.tint, mix);
        }
        if (locked != nullptr) {
            SDL_UnlockTexture(locked);
        }
        return true;
    }

    void CopyWhole(const Entry& entry, const SDL_Rect& to, bool flipX = false) {
        Copy(entry, {0, 0, entry.width, entry.height}, to, entry.opaque, flipX);
    }

    /// A small picture stays decoded, as icons are drawn at several sizes and grayed. A large one
    /// drawn no larger than stored is kept only as its texture, which is then the larger part of
    /// the cost to draw it again.
    static bool KeepsDecoded(const Sprite& sprite, int width, int height) {
        const Vec2 stored = sprite.Size();
        return !IsLarge(sprite) || static_cast<float>(width) > stored.x ||
               static_cast<float>(height) > stored.y;
    }

    static TextureCache::Key SpriteKey(const Sprite& sprite, int width, int height, bool grayed) {
        return KeyOf(Kind::Sprite, sprite.Id(), width, height, grayed);
    }

    TextureCache::Key SpriteKey(const Sprite& sprite, int width, int height) const {
        return SpriteKey(sprite, width, height, state.grayed);
    }

    /// While the picture is foreseen, notes a sprite that lacks its texture instead of drawing.
    bool Foresees(const Sprite& sprite, int width, int height) {
        if (!foreseen) {
            return false;
        }
        const TextureCache::Key key = SpriteKey(sprite, width, height);
        const bool resized = sprite.Size() != Cell{width, height}.ToVec2();
        if (resized && KeepsDecoded(sprite, width, height) && !cache.Holds(key) &&
            std::ranges::find(toResize, key, &ToResize::key) == toResize.end()) {
            toResize.push_back({key, sprite, width, height});
        }
        if (!cache.Holds(key) &&
            std::ranges::find(*foreseen, sprite, &DecodedPictures::Needed::sprite) ==
                foreseen->end()) {
            foreseen->push_back(KeepsDecoded(sprite, width, height)
                                    ? DecodedPictures::Needed{sprite}
                                    : DecodedPictures::Needed{sprite, width, height});
        }
        return true;
    }

    const Entry& SpriteTexture(const Sprite& sprite, int width, int height,
                               bool keptAside = false) {
        const TextureCache::Key key = SpriteKey(sprite, width, height);
        return cache.Get(key, [&](Entry& entry) {
            entry.aside = keptAside;
            Surface surface = [&] {
                if (resizes.Has(key)) {
                    return resizes.Take(key);
                }
                return KeepsDecoded(sprite, width, height)
                           ? decoded.Get(sprite).Resized(width, height)
                           : decoded.Take(sprite, width, height);
            }();
            if (state.grayed) {
                surface.MakeGray();
            }
            cache.Upload(entry, std::move(surface));
            entry.picture = sprite.Watched();
        });
    }

    const Entry& BoxTexture(const BoxStyle& style, int width, int height) {
        const auto key =
            KeyOf(Kind::Box, style.top.Packed(), style.bottom.Packed(), style.border.Packed(),
                  Bits(style.borderWidth), Bits(style.radius), Bits(style.shadow), width, height);
        return cache.Get(key, [&](Entry& entry) {
            cache.Upload(entry, BoxRaster::Render(style, width, height));
        });
    }

    /// Fills the room between a box's ends from the middle of its texture.
    void CopyBoxMiddle(const Entry& entry, const BoxStyle& style, const SDL_Rect& to) {
        const int end = BoxRaster::EndWidth(style);
        const bool solid = style.top.a == 255 && style.bottom.a == 255;
        const int margin = BoxRaster::Margin(style);
        const int shownMargin = margin * to.h / entry.height;
        if (CopiesItself() && (to.h == entry.height || IsWhollyShown(to))) {
            // Its columns are all alike, so each row is one colour, mixed once.
            const auto band = [&](int top, int bottom, int shownTop, int shownBottom, bool opaque) {
                Spread(entry, {end, top, 1, bottom - top},
                       {to.x, to.y + shownTop, to.w, shownBottom - shownTop}, opaque);
            };
            band(0, margin, 0, shownMargin, false);
            band(margin, entry.height - margin, shownMargin, to.h - shownMargin, solid);
            band(entry.height - margin, entry.height, to.h - shownMargin, to.h, false);
            return;
        }
        // Copies of the strip are quicker than a stretched one, unless the box is scaled anyway.
        const int step = to.h == entry.height ? BOX_STRIP : to.w;
        for (int x = 0; x < to.w; x += step) {
            const int width = std::min(step, to.w - x);
            const auto band = [&](int top, int bottom, int shownTop, int shownBottom, bool opaque) {
                Copy(entry, {end, top, std::min(width, BOX_STRIP), bottom - top},
                     {to.x + x, to.y + shownTop, width, shownBottom - shownTop}, opaque);
            };
            band(0, margin, 0, shownMargin, false);
            band(margin, entry.height - margin, shownMargin, to.h - shownMargin, solid);
            band(entry.height - margin, entry.height, to.h - shownMargin, to.h, false);
        }
    }

    Font::GlyphLook LookOf(const PlacedGlyph& glyph, Color color, bool outlined) const {
        const float pixels = glyph.size * Density();
        return {glyph.character, std::clamp(Round(pixels), 1, 512),
                outlined ? std::max(1, Round(pixels * OUTLINE_PER_SIZE)) : 0, Shade(color)};
    }

    static TextureCache::Key GlyphKey(const Font::GlyphLook& look) {
        return KeyOf(Kind::Glyph, look.character, look.pixelSize, look.outline,
                     look.color.Packed());
    }

    /// Calls `use(at, glyph, color, outlined)` for each glyph that may be seen, outlines first.
    template <class Use>
    void ForEachSeen(Vec2 origin, const TextLayout& text, Color outline, Use use) const {
        const auto isSeen = [&](const PlacedGlyph& glyph) {
            const float reach = 2 * glyph.size * std::abs(state.transform.scale.y);
            return glyph.character > U' ' &&
                   state.clip.Grown(reach).Contains(state.transform.Apply(origin + glyph.origin));
        };
        for (const PlacedGlyph& glyph : text.glyphs) {
            if (outline.a > 0 && isSeen(glyph)) {
                use(origin + glyph.origin, glyph, outline, true);
            }
        }
        for (const PlacedGlyph& glyph : text.glyphs) {
            if (isSeen(glyph)) {
                use(origin + glyph.origin, glyph, glyph.color, false);
            }
        }
    }

    void DrawGlyph(Vec2 at, const PlacedGlyph& glyph, Color color, bool outlined) {
        const float pixels = glyph.size * Density();
        const Font::GlyphLook look = LookOf(glyph, color, outlined);
        const Entry& entry = cache.Get(GlyphKey(look), [&](Entry& made) {
            if (std::optional<Font::Glyph> rendered = glyphs.Take(look)) {
                made.left = rendered->left;
                made.top = rendered->top;
                cache.Upload(made, std::move(rendered->surface));
            }
        });
        const Vec2 corner = at + Cell{entry.left, entry.top}.ToVec2() / Density();
        const Vec2 size = Cell{entry.width, entry.height}.ToVec2() / Density();
        SDL_Rect to = Target({corner.x, corner.y, size.x, size.y}, entry.width, entry.height);
        if (atRest) {
            // All glyphs of a line must round their baseline the same way.
            const Vec2 pen = origin + state.transform.Apply(at) * pixelScale;
            to.x = Round(pen.x) + entry.left;
            to.y = Round(pen.y) + entry.top;
        }
        CopyWhole(entry, to);
        if (glyph.bold) {
            // The typeface has no heavier cut, so bold is struck twice.
            to.x += std::max(1, Round(pixels * BOLD_PER_SIZE));
            CopyWhole(entry, to);
        }
    }
};

Painter::Painter(SDL_Renderer* renderer, SDL_Surface* picture)
    : impl_(std::make_unique<Impl>(renderer)) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    impl_->isSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SetPicture(picture);
    onScreen = this;
}

void Painter::SetPicture(SDL_Surface* picture) {
    // A window's picture has no alpha of its own; the renderer's colours on it are the same, and
    // what lands in its unused byte is never shown.
    const bool ours = picture != nullptr && (picture->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                                             picture->format->format == SDL_PIXELFORMAT_RGB888);
    if (impl_->isSoftware && ours) {
        impl_->target = {static_cast<std::uint32_t*>(picture->pixels), picture->pitch / 4};
        impl_->targetBounds = {0, 0, picture->w, picture->h};
    } else {
        impl_->target = {};
        impl_->targetBounds = {};
    }
    impl_->cache.KeepPixels(impl_->target.first != nullptr);
}

Painter::~Painter() {
    if (onScreen == this) {
        onScreen = nullptr;
    }
}

bool Painter::CopiesItself() const {
    return impl_->target.first != nullptr;
}

void Painter::Begin(Vec2 origin, float pixelScale) {
    impl_->origin = origin;
    impl_->pixelScale = pixelScale;
    impl_->clip = {};
}

void Painter::SetState(const PaintState& state) {
    impl_->state = state;
    if (impl_->foreseen) {
        return;
    }
    const auto rests = [&](float scale) {
        return std::abs(std::abs(scale) - state.restScale) < state.restScale * 1e-3F;
    };
    const Transform& transform = state.transform;
    impl_->atRest = transform.degrees == 0 && rests(transform.scale.x) && rests(transform.scale.y);

    SDL_Rect clip = RoundEdges(impl_->ToPixels(state.clip));
    clip.w = std::max(clip.w, 0);
    clip.h = std::max(clip.h, 0);
    if (SDL_RectEquals(&clip, &impl_->clip) == SDL_FALSE) {
        impl_->clip = clip;
        SDL_RenderSetClipRect(impl_->renderer, &clip);
    }
}

const PaintState& Painter::State() const {
    return impl_->state;
}

void Painter::DrawBox(const Rect& rect, const BoxStyle& style) {
    if (rect.IsEmpty() || impl_->foreseen) {
        return;
    }
    const float density = std::min(impl_->Density(), MAX_TEXTURE_SIDE / rect.h);
    const int width = std::max(1, Round(rect.w * density));
    const int height = TextureSide(rect.h * density);
    const BoxStyle inPixels{
        .top = impl_->Shade(style.top),
        .bottom = impl_->Shade(style.bottom),
        .border = impl_->Shade(style.border),
        .borderWidth = style.borderWidth > 0 ? std::max(1.0F, style.borderWidth * density) : 0,
        .radius = std::min(style.radius * density, static_cast<float>(height) / 2),
        .shadow = style.shadow * density};
    const int margin = BoxRaster::Margin(inPixels);
    const int end = BoxRaster::EndWidth(inPixels);
    const SDL_Rect to = impl_->Target(rect.Grown(static_cast<float>(margin) / density),
                                      width + 2 * margin, height + 2 * margin);

    const int narrowWidth = 2 * (end - margin) + BOX_STRIP;
    if (width <= narrowWidth || impl_->state.transform.degrees != 0) {
        const int side = std::min(width, MAX_TEXTURE_SIDE);
        impl_->CopyWhole(impl_->BoxTexture(inPixels, side, height), to);
        return;
    }
    const Impl::Entry& entry = impl_->BoxTexture(inPixels, narrowWidth, height);
    const int shownEnd = Round(static_cast<float>(end) * static_cast<float>(to.w) /
                               static_cast<float>(width + 2 * margin));
    impl_->Copy(entry, {0, 0, end, entry.height}, {to.x, to.y, shownEnd, to.h}, entry.opaque);
    impl_->CopyBoxMiddle(entry, inPixels, {to.x + shownEnd, to.y, to.w - 2 * shownEnd, to.h});
    impl_->Copy(entry, {entry.width - end, 0, end, entry.height},
                {to.x + to.w - shownEnd, to.y, shownEnd, to.h}, entry.opaque);
}

void Painter::DrawSprite(const Rect& rect, const Sprite& sprite, const SpriteOptions& options) {
    const auto [width, height] = SpriteSide(rect.Size(), impl_->Density());
    if (impl_->Foresees(sprite, width, height)) {
        return;
    }
    impl_->CopyWhole(impl_->SpriteTexture(sprite, width, height, options.keptAside),
                     impl_->Target(rect, width, height),
                     options.flipX != (impl_->state.transform.scale.x < 0));
}

void Painter::PrepareSprite(const Sprite& sprite, Vec2 size, float restScale,
                            const SpriteOptions& options) {
    if (onScreen == nullptr) {
        DecodedPictures::PrepareForDrawing(sprite);
        return;
    }
    Impl& impl = *onScreen->impl_;
    const auto [width, height] = SpriteSide(size, restScale * impl.pixelScale);
    if (impl.cache.Holds(Impl::SpriteKey(sprite, width, height, false))) {
        return;
    }
    if (Impl::KeepsDecoded(sprite, width, height)) {
        impl.decoded.Prepare(sprite);
    } else if (options.keptAside) {
        impl.decoded.PrepareAside(sprite, width, height);
    } else {
        impl.decoded.Prepare(sprite, width, height);
    }
}

bool Painter::IsLarge(const Sprite& sprite) {
    return sprite.Size().x * sprite.Size().y >= LARGE_PICTURE_PIXELS;
}

void Painter::DrawTile(const Rect& rect, const Sprite& sprite) {
    const Vec2 size = rect.Size() * impl_->Density();
    constexpr float NEARLY_ONE = 0.999F;
    const int width = TextureSide(std::floor(size.x + NEARLY_ONE));
    const int height = TextureSide(std::floor(size.y + NEARLY_ONE));
    if (impl_->Foresees(sprite, width, height)) {
        return;
    }
    const Impl::Entry& entry = impl_->SpriteTexture(sprite, width, height);
    const SDL_Rect to = RoundEdges(impl_->ToPixels(impl_->state.transform.Apply(rect)));
    if (impl_->atRest) {
        impl_->Copy(entry, {0, 0, std::min(to.w, entry.width), std::min(to.h, entry.height)}, to,
                    entry.opaque);
    } else {
        impl_->CopyWhole(entry, to);
    }
}

void Painter::PrepareText(Vec2 origin, const TextLayout& text, Color outline) {
    impl_->ForEachSeen(origin, text, outline,
                       [&](Vec2, const PlacedGlyph& glyph, Color color, bool outlined) {
                           const Font::GlyphLook look = impl_->LookOf(glyph, color, outlined);
                           if (!impl_->cache.Holds(Impl::GlyphKey(look))) {
                               impl_->glyphs.Prepare(look);
                           }
                       });
}

void Painter::DrawText(Vec2 origin, const TextLayout& text, Color outline) {
    if (impl_->foreseen) {
        return;
    }
    impl_->ForEachSeen(
        origin, text, outline, [&](Vec2 at, const PlacedGlyph& glyph, Color color, bool outlined) {
            impl_->DrawGlyph(at, glyph, color, outlined);
            if (glyph.underline && !outlined) {
                DrawBox({at.x, at.y + glyph.size * 0.18F, glyph.advance + 0.5F, glyph.size * 0.06F},
                        {.top = glyph.color, .bottom = glyph.color});
            }
        });
}

void Painter::Foresee(const std::function<void()>& draw) {
    impl_->foreseen.emplace();
    try {
        draw();
    } catch (...) {
        // Harmless: drawing it for real reports what went wrong.
    }
    impl_->decoded.PrepareFrame(*std::exchange(impl_->foreseen, std::nullopt));
    // The decoded pictures are asked for on this thread alone; each waits here for a decode that
    // a worker has under way.
    std::vector<FrameResizes::Job> jobs;
    for (const auto& [key, sprite, width, height] : std::exchange(impl_->toResize, {})) {
        if (impl_->decoded.Holds(sprite)) {
            try {
                jobs.push_back({key, impl_->decoded.Get(sprite), width, height});
            } catch (const std::exception&) {
                // Harmless: drawing it reports it.
            }
        }
    }
    impl_->resizes.Start(std::move(jobs), PngBands::Threads());
}

void Painter::End() {
    impl_->resizes.Finish();
    impl_->decoded.EndFrame();
    SDL_RenderSetClipRect(impl_->renderer, nullptr);
    const float area = std::max(1.0F, impl_->pixelScale * impl_->pixelScale);
    const auto budget = static_cast<std::size_t>(CACHE_BYTES_AT_DESIGN_SIZE * area);
    const auto asideBudget = static_cast<std::size_t>(KEPT_ASIDE_BYTES_AT_DESIGN_SIZE * area);
    // Their nodes may show them again at any time: decoded beforehand, in the room that decoded
    // pictures have anyway, they cost little more than an upload then.
    for (const Sprite& sprite : impl_->cache.EndPicture(budget, asideBudget)) {
        impl_->decoded.Prepare(sprite);
    }
    impl_->glyphs.Forget();
}

void Painter::ForgetTextures() {
    impl_->resizes.Finish();
    impl_->cache.Clear();
    impl_->decoded.Clear();
}
