/*
 * Hands a batch of decoded pictures to one FrameResizes and compares what comes back, pixel by
 * pixel, with resizing the same pictures directly. Start takes the jobs over, Take gives each
 * result out once, and Finish ends the batch along with whatever was left in it.
 */
#include "platform/render/FrameResizes.h"
#include "support/stage/StageTest.h"

namespace {

bool SamePixels(const Surface& one, const Surface& other) {
    // The sizes must agree first, since the loop below takes its row numbers from one picture and
    // uses them on both.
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

using FrameResizesTest = StageTest;

// Taken in any order, each is what resizing it where it is drawn gives, also for a picture needed
// at two sizes; what is not taken is dropped.
TEST_F(FrameResizesTest, GivesEachPictureResizedAsItWouldBeWhereDrawn) {
    const struct {
        const char* name;
        int width;
        int height;
    } needed[] = {{"coin", 40, 40},   {"castle", 17, 60}, {"coin", 90, 31},
                  {"ogre", 200, 150}, {"gem", 12, 12},    {"hero", 33, 33}};
    const auto decoded = [&](std::size_t index) {
        return Surface::Decode(Sprite::Load(fmt::format("test/{}", needed[index].name)).Bytes());
    };
    std::vector<FrameResizes::Job> jobs;
    for (std::uint32_t index = 0; index < std::size(needed); ++index) {
        jobs.push_back({{index}, decoded(index), needed[index].width, needed[index].height});
    }
    FrameResizes resizes;
    resizes.Start(std::move(jobs), 3);
    // The index is tested before it is lowered, so with six jobs the body runs for 5 down to 1.
    // Job 0 stays untaken, which leaves Finish something to drop.
    for (std::uint32_t index = std::size(needed); index-- > 1;) {
        SCOPED_TRACE(needed[index].name);
        ASSERT_TRUE(resizes.Has({index}));
        EXPECT_TRUE(SamePixels(resizes.Take({index}),
                               decoded(index).Resized(needed[index].width, needed[index].height)));
        EXPECT_FALSE(resizes.Has({index}));
    }
    EXPECT_FALSE(resizes.Has({99}));
    resizes.Finish();
    EXPECT_FALSE(resizes.Has({0}));
}

} // namespace
