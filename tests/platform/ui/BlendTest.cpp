#include "platform/render/Blend.h"
#include "platform/render/Surface.h"

#include <gtest/gtest.h>
#include <random>

namespace {

constexpr int SIDE = 64;

/// Random pixels, with every kind of alpha that takes a path of its own among them.
Surface Noise(std::uint32_t seed) {
    Surface surface(SIDE, SIDE);
    std::mt19937 random(seed);
    constexpr std::uint32_t EDGE_ALPHAS[] = {0, 1, 254, 255};
    for (int y = 0; y < SIDE; ++y) {
        int x = 0;
        for (std::uint32_t& pixel : surface.Row(y)) {
            pixel = static_cast<std::uint32_t>(random());
            if (++x % 4 == 0) {
                pixel = (pixel & 0xFFFFFF) | EDGE_ALPHAS[random() % 4] << 24;
            }
        }
    }
    return surface;
}

Surface CopyOf(const Surface& surface) {
    Surface copy(SIDE, SIDE);
    SDL_SetSurfaceBlendMode(surface.Get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(surface.Get(), nullptr, copy.Get(), nullptr);
    return copy;
}

Blend::Pixels PixelsOf(const Surface& surface) {
    return {surface.Row(0).data(), surface.Get()->pitch / 4};
}

/// What the renderer's own copy leaves, with the blend mode and modulation that drawing sets.
Surface CopiedByRenderer(const Surface& source, const Surface& ground, Color tint, bool blend) {
    Surface target = CopyOf(ground);
    const SdlPointer<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(target.Get()));
    const SdlPointer<SDL_Texture> texture(
        SDL_CreateTextureFromSurface(renderer.get(), source.Get()));
    SDL_SetTextureBlendMode(texture.get(), blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture.get(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture.get(), tint.a);
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
    SDL_RenderFlush(renderer.get());
    return target;
}

TEST(BlendTest, CopiesAsTheRendererDoesToTheLastBit) {
    const Surface source = Noise(1);
    const Surface ground = Noise(2);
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
        const Surface target = CopyOf(ground);

        Blend::Copy(PixelsOf(source), PixelsOf(target), SIDE, SIDE, tint, blend);

        int wrong = 0;
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                if (target.Row(y)[x] != expected.Row(y)[x] && ++wrong <= 3) {
                    ADD_FAILURE() << "at " << x << ", " << y << ": " << std::hex << target.Row(y)[x]
                                  << " instead of " << expected.Row(y)[x] << " for "
                                  << source.Row(y)[x] << " over " << ground.Row(y)[x];
                }
            }
        }
        EXPECT_EQ(wrong, 0);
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
    constexpr int WIDTH = 7;
    constexpr int HEIGHT = 5;

    Blend::Copy({from.Row(2) + 3, from.stride}, {to.Row(AT) + AT, to.stride}, WIDTH, HEIGHT,
                Color::WHITE, false);

    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const bool inside = x >= AT && x < AT + WIDTH && y >= AT && y < AT + HEIGHT;
            const std::uint32_t expected =
                inside ? source.Row(y - AT + 2)[x - AT + 3] : ground.Row(y)[x];
            ASSERT_EQ(target.Row(y)[x], expected) << x << ", " << y;
        }
    }
}

} // namespace
