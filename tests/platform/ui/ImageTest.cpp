#include "platform/engine/Image.h"
#include "platform/render/DecodedPictures.h"
#include "support/stage/StageTest.h"

namespace {

using ImageTest = StageTest;

// A screen names its large pictures before it is built, and they go to the pictures drawn on
// screen, the last made with workers, which hand back the same pixels.
TEST_F(ImageTest, APictureAScreenWillShowIsPreparedByItsAddress) {
    const Sprite coin = Sprite::Load("test/coin");
    const std::size_t bytes = 4 * static_cast<std::size_t>(coin.Size().x * coin.Size().y);
    DecodedPictures pictures(bytes, 1);
    Image::Prepare("test/coin");
    EXPECT_TRUE(pictures.Holds(coin));
    const Surface prepared = pictures.Get(coin);
    const Surface decoded = Surface::Decode(coin.Bytes());
    for (int y = 0; y < decoded.Height(); ++y) {
        ASSERT_TRUE(std::ranges::equal(prepared.Row(y), decoded.Row(y))) << y;
    }
}

} // namespace
