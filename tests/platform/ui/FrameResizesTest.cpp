#include "platform/render/FrameResizes.h"

#include <gtest/gtest.h>

namespace {

/// A picture whose pixels differ everywhere, clear in places, so that any other resize shows.
Surface Pattern(int side) {
    Surface surface(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const auto alpha = static_cast<std::uint32_t>((x + y) % 3 == 0 ? 0 : 255 - x);
            surface.Row(y)[x] = alpha << 24 | static_cast<std::uint32_t>(x * 7919 + y * 104729);
        }
    }
    return surface;
}

bool SamePixels(const Surface& one, const Surface& other) {
    if (one.Width() != other.Width() || one.Height() != other.Height()) {
        return false;
    }
    for (int y = 0; y < one.Height(); ++y) {
        if (!std::ranges::equal(one.Row(y), other.Row(y))) {
            return false;
        }
    }
    return true;
}

// Taken in any order, each is what resizing it where it is drawn gives; what is not taken is
// dropped without waiting for anyone.
TEST(FrameResizesTest, GivesEachPictureResizedAsItWouldBeWhereDrawn) {
    constexpr int SIDE = 96;
    const struct {
        int width;
        int height;
    } sizes[] = {{40, 40}, {17, 60}, {200, 150}, {96, 31}, {12, 12}};
    std::vector<FrameResizes::Job> jobs;
    for (std::uint32_t index = 0; index < std::size(sizes); ++index) {
        jobs.push_back({{index}, Pattern(SIDE), sizes[index].width, sizes[index].height});
    }
    FrameResizes resizes;
    resizes.Start(std::move(jobs), 2);
    for (std::uint32_t index = std::size(sizes); index-- > 1;) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(resizes.Has({index}));
        const Surface resized = resizes.Take({index});
        EXPECT_TRUE(
            SamePixels(resized, Pattern(SIDE).Resized(sizes[index].width, sizes[index].height)));
        EXPECT_FALSE(resizes.Has({index}));
    }
    EXPECT_FALSE(resizes.Has({99}));
    resizes.Finish();
    EXPECT_FALSE(resizes.Has({0}));
}

} // namespace
