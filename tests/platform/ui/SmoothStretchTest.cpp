/*
 * Stretches pictures of random pixels and compares each with what SDL's own linear stretch makes
 * of the same source, bit for bit, on one thread and on three. A source of a single pixel is
 * checked against its own colour instead.
 */
#include "platform/render/SmoothStretch.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <random>

namespace {

// The seed fixes every pixel, so a failure comes back the same on the next run. All 32 bits are
// random, alpha included.
Surface Noise(std::uint32_t seed, int width, int height) {
    Surface surface(width, height);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y) {
        for (std::uint32_t& pixel : surface.Row(y)) {
            pixel = static_cast<std::uint32_t>(random());
        }
    }
    return surface;
}

/// The first pixel that differs, as text, or none.
std::string FirstDifference(const Surface& got, const Surface& expected) {
    // Both pictures must have the same size, as only the first one's bounds are used.
    for (int y = 0; y < got.Height(); ++y) {
        for (int x = 0; x < got.Width(); ++x) {
            if (got.Row(y)[x] != expected.Row(y)[x]) {
                return fmt::format("at {}, {}: {:08x} instead of {:08x}", x, y, got.Row(y)[x],
                                   expected.Row(y)[x]);
            }
        }
    }
    return {};
}

struct Sizes {
    int fromWidth, fromHeight, toWidth, toHeight;
};

// Up and down, by odd and even steps, by a pixel, to and from a line, and one of a side's size
// large enough to be cut into bands on several threads.
constexpr Sizes SIZES[] = {
    {2, 2, 2, 2},       {2, 2, 7, 5},           {7, 5, 2, 2},           {64, 64, 32, 32},
    {64, 64, 33, 31},   {63, 65, 64, 64},       {31, 17, 97, 50},       {97, 50, 31, 17},
    {100, 3, 99, 3},    {5, 120, 6, 121},       {40, 2, 13, 1},         {2, 40, 1, 13},
    {300, 200, 301, 1}, {1080, 1170, 720, 780}, {720, 780, 1080, 1170}, {513, 257, 255, 513},
};

TEST(SmoothStretchTest, StretchesAsSdlDoesToTheLastBit) {
    std::uint32_t seed = 0;
    for (const auto& [fromWidth, fromHeight, toWidth, toHeight] : SIZES) {
        SCOPED_TRACE(fmt::format("{} x {} to {} x {}", fromWidth, fromHeight, toWidth, toHeight));
        // Each pair of sizes gets noise of its own, starting from seed 1.
        const Surface source = Noise(++seed, fromWidth, fromHeight);
        Surface expected(toWidth, toHeight);
        ASSERT_EQ(SDL_SoftStretchLinear(source.Get(), nullptr, expected.Get(), nullptr), 0);
        for (const int threads : {1, 3}) {
            const Surface got(toWidth, toHeight);
            SmoothStretch::Stretch(source, got, threads);
            // Comparing the text with an empty one makes a failure name the pixel and both values.
            EXPECT_EQ(FirstDifference(got, expected), "") << "on " << threads << " threads";
        }
    }
}

// There is no neighbour to blend with, so all 15 pixels must equal the source exactly.
TEST(SmoothStretchTest, APictureOfOnePixelAcrossStretchesToItsColour) {
    const Surface source = Noise(7, 1, 1);
    const Surface got(5, 3);
    SmoothStretch::Stretch(source, got);
    for (int y = 0; y < got.Height(); ++y) {
        for (const std::uint32_t pixel : got.Row(y)) {
            EXPECT_EQ(pixel, source.Row(0)[0]);
        }
    }
}

} // namespace
