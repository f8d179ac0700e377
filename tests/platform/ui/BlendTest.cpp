/*
 * Holds the project's own pixel copying to what SDL's software renderer leaves, bit for bit. The
 * same noise is drawn twice over equal grounds, once by each way, and the pixels that differ are
 * counted. The first tests call Blend::Copy directly; the fixture goes through a Painter, which
 * copies by itself when it is handed the picture's surface and leaves the work to the renderer
 * when it is handed null. The noise comes from fixed seeds, so a failure repeats.
 */
#include "platform/render/Blend.h"
#include "platform/render/Painter.h"
#include "platform/render/Surface.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace {

constexpr int SIDE = 64;

/// Random pixels, with every kind of alpha that takes a path of its own among them.
Surface Noise(std::uint32_t seed, int width = SIDE, int height = SIDE) {
    Surface surface(width, height);
    // The standard fixes the output of this generator, so a seed gives the same picture
    // everywhere; a distribution on top would not promise that.
    std::mt19937 random(seed);
    constexpr std::uint32_t EDGE_ALPHAS[] = {0, 1, 254, 255};
    for (int y = 0; y < height; ++y) {
        int x = 0;
        for (std::uint32_t& pixel : surface.Row(y)) {
            pixel = static_cast<std::uint32_t>(random());
            // Every fourth pixel, in columns 3, 7, 11 and so on, gets an edge alpha. Random alphas
            // alone would hit 0, 1, 254 or 255 only about once in 64 pixels.
            if (++x % 4 == 0) {
                pixel = (pixel & 0xFFFFFF) | EDGE_ALPHAS[random() % 4] << 24;
            }
        }
    }
    return surface;
}

Surface CopyOf(const Surface& surface) {
    Surface copy(surface.Width(), surface.Height());
    // Without this the blit could blend the pixels onto the blank copy and change them. The mode
    // is set on the source surface itself and stays set.
    SDL_SetSurfaceBlendMode(surface.Get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(surface.Get(), nullptr, copy.Get(), nullptr);
    return copy;
}

Blend::Pixels PixelsOf(const Surface& surface) {
    // SDL gives the pitch in bytes while the stride counts pixels of four bytes. The result only
    // points into the surface, which has to outlive it.
    return {surface.Row(0).data(), surface.Get()->pitch / 4};
}

int CountWrong(const Surface& got, const Surface& expected) {
    int wrong = 0;
    for (int y = 0; y < got.Height(); ++y) {
        for (int x = 0; x < got.Width(); ++x) {
            // Every difference is counted but only the first three are reported, so a wholly wrong
            // picture does not flood the log. The count goes up only when the pixels differ, as
            // the right side of the && is skipped otherwise. The sizes come from the first
            // picture, so the expected one must be at least as large.
            if (got.Row(y)[x] != expected.Row(y)[x] && ++wrong <= 3) {
                ADD_FAILURE() << "at " << x << ", " << y << ": " << std::hex << got.Row(y)[x]
                              << " instead of " << expected.Row(y)[x];
            }
        }
    }
    return wrong;
}

/// What the renderer's own copy leaves, with the blend mode and modulation that drawing sets.
Surface CopiedByRenderer(const Surface& source, const Surface& ground, Color tint, bool blend) {
    // Drawn on a copy, as the ground is used again for the next case.
    Surface target = CopyOf(ground);
    const SdlPointer<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(target.Get()));
    // Declared after the renderer and so destroyed before it, as SDL frees a renderer's textures
    // along with it.
    const SdlPointer<SDL_Texture> texture(
        SDL_CreateTextureFromSurface(renderer.get(), source.Get()));
    SDL_SetTextureBlendMode(texture.get(), blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture.get(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture.get(), tint.a);
    // No rectangles means all of the source onto all of the target; as both have the same size,
    // nothing is stretched.
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
    // SDL may queue drawing commands. Without the flush the pixels could be read before the copy
    // was made.
    SDL_RenderFlush(renderer.get());
    return target;
}

TEST(BlendTest, CopiesAsTheRendererDoesToTheLastBit) {
    const Surface source = Noise(1);
    const Surface ground = Noise(2);
    // White leaves the pixels as they are, while the others change colour, alpha or both. Alpha 1
    // is the faintest that still draws, where rounding matters most.
    const struct {
        Color tint;
        bool blend;
    } cases[] = {
        {Color::WHITE, true},
        {Color::WHITE, false},
        {Color::Hex(0xFFFFFF, 137), true},
        {Color::Hex(0x80C0FF), true},
        {Color::Hex(0x80C0FF), false},
        {Color::Hex(0x4020F0, 200), true},
        {Color::Hex(0xFFFFFF, 1), true},
    };
    for (const auto& [tint, blend] : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << tint.Packed() << (blend ? " blended" : ""));
        const Surface expected = CopiedByRenderer(source, ground, tint, blend);
        // Both ways start from the same ground, so what blending leaves can be compared too.
        const Surface target = CopyOf(ground);

        Blend::Copy(PixelsOf(source), PixelsOf(target), SIDE, SIDE, tint,
                    blend ? Blend::Mix::Blend : Blend::Mix::Put);

        EXPECT_EQ(CountWrong(target, expected), 0);
    }
}

// A copy of part of a picture to part of another touches nothing around either part.
TEST(BlendTest, KeepsToItsRectangle) {
    const Surface source = Noise(3);
    const Surface ground = Noise(4);
    const Surface target = CopyOf(ground);
    const Blend::Pixels from = PixelsOf(source);
    const Blend::Pixels to = PixelsOf(target);
    constexpr int AT = 10;
    // An odd width leaves a rest for any loop that works on pixels in groups.
    constexpr int WIDTH = 7;
    constexpr int HEIGHT = 5;

    // Reads from column 3, row 2 and writes at column 10, row 10. The strides stay those of the
    // whole pictures, or the second row would start in the wrong place.
    Blend::Copy({from.Row(2) + 3, from.stride}, {to.Row(AT) + AT, to.stride}, WIDTH, HEIGHT,
                Color::WHITE, Blend::Mix::Put);

    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const bool inside = x >= AT && x < AT + WIDTH && y >= AT && y < AT + HEIGHT;
            // The target's first pixel at 10, 10 must be the source's at 3, 2, and its last at 16,
            // 14 the source's at 9, 6.
            const std::uint32_t expected =
                inside ? source.Row(y - AT + 2)[x - AT + 3] : ground.Row(y)[x];
            ASSERT_EQ(target.Row(y)[x], expected) << x << ", " << y;
        }
    }
}

/// A picture drawn by a painter that leaves every copy to the renderer, and by one that copies
/// onto the picture itself, over the same ground.
class PainterCopyTest : public testing::Test {
protected:
    /// Noise as a picture of the game, opaque or not.
    static Sprite SpriteOf(std::uint32_t seed, bool opaque) {
        const Surface noise = Noise(seed);
        if (opaque) {
            for (int y = 0; y < SIDE; ++y) {
                for (std::uint32_t& pixel : noise.Row(y)) {
                    // Sets the alpha to 255 and leaves the colour, so the opaque and the clear
                    // sprite of one seed differ in alpha alone.
                    pixel |= 0xFF000000;
                }
            }
        }
        // The sprite is built from encoded bytes, so the noise takes the way through a PNG file.
        // The folder is needed only until the bytes are read.
        const TempDir folder;
        noise.SavePng(folder / "noise.png");
        std::ostringstream bytes;
        bytes << std::ifstream(folder / "noise.png", std::ios::binary).rdbuf();
        return Sprite::FromBytes("noise", bytes.str());
    }

    // Runs any drawing on a fresh copy of the ground. The flag decides whether the painter gets
    // the surface, and so whether it copies by itself; all else is the same for both.
    template <class Paint>
    static Surface Draw(const Surface& ground, const PaintState& state, bool itself, Paint paint) {
        Surface picture = CopyOf(ground);
        const SdlPointer<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(picture.Get()));
        Painter painter(renderer.get(), itself ? picture.Get() : nullptr);
        painter.Begin({}, 1);
        painter.SetState(state);
        paint(painter);
        painter.End();
        // The painter ends first, so that whatever it still hands to the renderer is flushed as
        // well.
        SDL_RenderFlush(renderer.get());
        return picture;
    }

    Surface Draw(const PaintState& state, const Sprite& sprite, bool itself) const {
        return Draw(ground_, state, itself, [&](Painter& painter) {
            painter.DrawSprite({0, 0, SIDE, SIDE}, sprite);
        });
    }

    Surface ground_ = Noise(6);
};

// Opaque or not; stretched, tinted, faded, crossing the edge of the picture or cut by the clip.
TEST_F(PainterCopyTest, DrawsWhatTheRendererDrew) {
    constexpr Rect WHOLE{0, 0, SIDE, SIDE};
    const struct {
        Vec2 at;
        Vec2 scale;
        Rect clip;
        Color tint;
    } cases[] = {
        {{0, 0}, {1, 1}, WHOLE, Color::WHITE},
        {{5, 7}, {1, 1}, {10, 12, 30, 20}, Color::Hex(0xFFFFFF, 90)},
        {{3, 2}, {0.7F, 0.55F}, WHOLE, Color::WHITE},
        {{3, 2}, {0.81F, 0.9F}, WHOLE, Color::Hex(0xC08040, 200)},
        {{-9, -4}, {1.13F, 1.21F}, WHOLE, Color::WHITE},
        {{-9, 20}, {1.3F, 0.6F}, {0, 0, 40, 50}, Color::Hex(0xFFFFFF, 150)},
        {{2, 2}, {0.9F, 0.9F}, {8, 8, 30, 30}, Color::WHITE},
        {{20, 30}, {1.5F, 1.5F}, WHOLE, Color::Hex(0x40FF80)},
    };
    for (const auto& [at, scale, clip, tint] : cases) {
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y << " x " << scale.x << ", "
                                        << scale.y << " tint " << std::hex << tint.Packed());
        // The origin is the given place plus half the scaled size: 3, 2 with scales 0.7 and 0.55
        // gives 25.4, 19.6. Such fractions test the rounding at the edges.
        const PaintState state{
            .transform = {.origin = at + Vec2{SIDE, SIDE} * scale / 2, .scale = scale},
            .clip = clip,
            .tint = tint};
        for (const bool opaque : {false, true}) {
            SCOPED_TRACE(opaque ? "opaque" : "clear in places");
            // The same seed for both rounds, so only the alpha changes between them.
            const Sprite sprite = SpriteOf(5, opaque);
            EXPECT_EQ(CountWrong(Draw(state, sprite, true), Draw(state, sprite, false)), 0);
        }
    }
}

// The renderer needs a texture for these, which a painter that copies itself makes only now, of
// the pixels it kept; a copy of its own afterwards still reads the same pixels.
TEST_F(PainterCopyTest, TurnsAndMirrorsPicturesAsTheRendererDid) {
    const Sprite sprite = SpriteOf(9, false);
    const struct {
        float degrees;
        bool flipX;
    } cases[] = {{90, false}, {33, false}, {0, true}};
    for (const auto& [degrees, flipX] : cases) {
        SCOPED_TRACE(testing::Message() << degrees << (flipX ? " mirrored" : ""));
        const PaintState state{.transform = {.origin = Vec2{SIDE, SIDE} / 2, .degrees = degrees},
                               .clip = {0, 0, SIDE, SIDE}};
        const auto paint = [&](Painter& painter) {
            painter.DrawSprite({-16, -16, 32, 32}, sprite, {.flipX = flipX});
            // Without a new state the second sprite would be turned as well. It starts at the
            // origin and so covers part of the first, which shows whether the two were drawn in
            // order.
            painter.SetState({.transform = {.origin = Vec2{SIDE, SIDE} / 2}, .clip = state.clip});
            painter.DrawSprite({0, 0, 32, 32}, sprite);
        };
        EXPECT_EQ(CountWrong(Draw(ground_, state, true, paint), Draw(ground_, state, false, paint)),
                  0);
    }
}

// A wide box lays each row of its middle across in one colour, stretched too while it swells;
// the renderer was given strips.
TEST_F(PainterCopyTest, DrawsWideBoxesAsTheRendererDrew) {
    constexpr int WIDTH = 420;
    constexpr int HEIGHT = 120;
    const Surface ground = Noise(7, WIDTH, HEIGHT);
    constexpr Rect WHOLE{0, 0, WIDTH, HEIGHT};
    // A flat opaque box, a flat one that lets the ground through, and one with gradient, border,
    // round corners and shadow together.
    const BoxStyle styles[] = {
        {.top = Color::Hex(0x203040), .bottom = Color::Hex(0x203040)},
        {.top = Color::Hex(0x000000, 110), .bottom = Color::Hex(0x000000, 110)},
        {.top = Color::Hex(0x2C3556),
         .bottom = Color::Hex(0x1B2138, 230),
         .border = Color::Hex(0xE0C080),
         .borderWidth = 3,
         .radius = 14,
         .shadow = 8},
    };
    const struct {
        Rect clip;
        Color tint;
        float scale;
    } states[] = {
        {WHOLE, Color::WHITE, 1},
        {WHOLE, Color::Hex(0xFFFFFF, 43), 1},
        {{37, 21, 250, 60}, Color::Hex(0x80C0FF, 200), 1},
        {WHOLE, Color::WHITE, 0.93F},
        {WHOLE, Color::Hex(0xFFFFFF, 150), 0.61F},
        {{37, 21, 250, 60}, Color::WHITE, 0.87F},
        {WHOLE, Color::Hex(0xFFFFFF, 200), 1.17F},
    };
    for (const BoxStyle& style : styles) {
        for (const auto& [clip, tint, scale] : states) {
            SCOPED_TRACE(testing::Message()
                         << std::hex << style.top.Packed() << " tint " << tint.Packed() << " clip "
                         << std::dec << clip.x << " scale " << scale);
            // The origin keeps the middle in place while the box shrinks or swells: at scale 0.61
            // it is 81.9, 23.4, and the middle at 210, 60 scales to 128.1, 36.6, which adds up to
            // 210, 60 again.
            const PaintState state{.transform = {.origin = Vec2{WIDTH, HEIGHT} * (1 - scale) / 2,
                                                 .scale = {scale, scale}},
                                   .clip = clip,
                                   .tint = tint};
            const auto paint = [&](Painter& painter) {
                painter.DrawBox({12, 10, 380, 90}, style);
                // Runs from -30 to 450 and so past both sides of the 420 wide picture, and
                // overlaps the first box from row 70 to 100.
                painter.DrawBox({-30, 70, WIDTH + 60, 40}, style);
            };
            EXPECT_EQ(
                CountWrong(Draw(ground, state, true, paint), Draw(ground, state, false, paint)), 0);
        }
    }
}

} // namespace
