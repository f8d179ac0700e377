/*
 * Renders boxes straight to a surface and checks chosen pixels and rows of the result. The surface
 * is larger than the box by a margin on each side, so positions are counted from that margin.
 */
#include "platform/render/BoxRaster.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Rows along a tall box's sides are copied from their neighbours; the borders, corners and the
// gradient between them must still be drawn where they are.
TEST(BoxRasterTest, ATallBoxKeepsItsBordersCornersAndGradient) {
    const BoxStyle style{.top = Color::Hex(0x2c3556),
                         .bottom = Color::Hex(0x1b2138),
                         .border = Color::Hex(0x9a7b3c),
                         .borderWidth = 3,
                         .radius = 18,
                         .shadow = 8};
    constexpr int WIDTH = 120;
    constexpr int HEIGHT = 900;
    const Surface box = BoxRaster::Render(style, WIDTH, HEIGHT);
    const int margin = BoxRaster::Margin(style);
    const int centre = box.Width() / 2;

    // The first two and last two rows of the box, all within the border of 3.
    for (const int y : {margin, margin + 1, margin + HEIGHT - 2, margin + HEIGHT - 1}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(box.PixelAt(centre, y), style.border);
        // One pixel in from the left, these rows lie outside the arc of radius 18, so the pixel
        // cannot be opaque.
        EXPECT_LT(box.PixelAt(margin + 1, y).a, 255) << "the corner is rounded";
    }
    // At least 100 rows from the top and about as many from the bottom, well clear of the corners,
    // so the border shows at both sides.
    for (const int y : {margin + 100, margin + HEIGHT / 2, margin + HEIGHT - 100}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(box.PixelAt(margin + 1, y), style.border);
        EXPECT_EQ(box.PixelAt(box.Width() - margin - 2, y), style.border);
        // Halfway down, 450 of 900 gives 0.5, the even mix of both colours.
        const float down = static_cast<float>(y - margin) / HEIGHT;
        EXPECT_EQ(box.PixelAt(centre, y).Packed(), Lerp(style.top, style.bottom, down).Packed());
    }
    // Would fail if one row had been copied all the way down.
    EXPECT_NE(box.PixelAt(centre, margin + 100), box.PixelAt(centre, margin + HEIGHT - 100));
}

TEST(BoxRasterTest, AFlatBoxWithoutShadowIsTheSameUpsideDown) {
    // No border, one that ends within a pixel, and a whole one.
    for (const float border : {0.0F, 1.5F, 4.0F}) {
        SCOPED_TRACE(border);
        const BoxStyle style{.top = Color::Hex(0x323c60),
                             .bottom = Color::Hex(0x323c60),
                             .border = Color::Hex(0x4a5680),
                             .borderWidth = border,
                             .radius = 14};
        const Surface box = BoxRaster::Render(style, 90, 300);
        for (int y = 0; y < box.Height(); ++y) {
            // The first row is compared with the last, the second with the last but one, and so
            // on.
            ASSERT_TRUE(std::ranges::equal(box.Row(y), box.Row(box.Height() - 1 - y))) << y;
        }
    }
}

} // namespace
