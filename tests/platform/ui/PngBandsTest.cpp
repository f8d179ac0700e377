#include "platform/render/PngBands.h"
#include "platform/render/Sprite.h"
#include "support/stage/StageTest.h"

#include <SDL_image.h>

namespace {

using PngBandsTest = StageTest;

/// As SDL_image reads it, which knows nothing of bands.
Surface ReadBySdl(std::string_view png) {
    SDL_RWops* stream = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    Surface surface(IMG_LoadPNG_RW(stream));
    SDL_RWclose(stream);
    return surface;
}

bool SamePixels(const Surface& a, const Surface& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) {
        return false;
    }
    for (int y = 0; y < a.Height(); ++y) {
        if (!std::ranges::equal(a.Row(y), b.Row(y))) {
            return false;
        }
    }
    return true;
}

/// The offset of the data of the picture's chunk of that kind, counting from 0.
std::size_t ChunkData(const std::string& png, std::string_view kind, int which = 0) {
    for (std::size_t at = 8; at < png.size();) {
        const auto length = static_cast<std::size_t>(static_cast<unsigned char>(png[at]) << 24 |
                                                     static_cast<unsigned char>(png[at + 1]) << 16 |
                                                     static_cast<unsigned char>(png[at + 2]) << 8 |
                                                     static_cast<unsigned char>(png[at + 3]));
        if (png.substr(at + 4, 4) == kind && which-- == 0) {
            return at + 8;
        }
        at += 12 + length;
    }
    return std::string::npos;
}

// A chart is large enough to be decoded on several threads, and drawn opaque; a coin has alpha.
TEST_F(PngBandsTest, AStoredPictureDecodesToWhatAnyReaderSees) {
    for (const char* address : {"main/Rouge/Sprites/charts#woods", "test/coin"}) {
        SCOPED_TRACE(address);
        const std::string png = Sprite::Load(address).Bytes();
        ASSERT_NE(ChunkData(png, PngBands::CHUNK), std::string::npos);
        const std::optional<Surface> banded = PngBands::Decode(png);
        ASSERT_TRUE(banded);
        EXPECT_TRUE(SamePixels(*banded, ReadBySdl(png)));
        EXPECT_TRUE(SamePixels(Surface::Decode(png), *banded));
    }
}

TEST_F(PngBandsTest, APictureInAnotherFormOrDamagedIsLeftToSdl) {
    const std::string png = Sprite::Load("main/Rouge/Sprites/charts#woods").Bytes();

    std::string plain = png;
    plain.replace(ChunkData(png, PngBands::CHUNK) - 4, 4, "abCd");
    EXPECT_FALSE(PngBands::Decode(plain));

    std::string damaged = png;
    damaged[ChunkData(png, "IDAT", 5) + 100] ^= 0x10;
    EXPECT_FALSE(PngBands::Decode(damaged));
    EXPECT_THROW(Surface::Decode(damaged), std::runtime_error);

    std::string cut = png;
    cut.resize(ChunkData(png, "IDAT", 3));
    EXPECT_FALSE(PngBands::Decode(cut));
}

// A header that is cut short, or asks for an absurd size, is refused before it is read further.
TEST_F(PngBandsTest, AHeaderOfTheWrongLengthOrSizeIsRefused) {
    const std::string coin = Sprite::Load("test/coin").Bytes();
    const std::size_t header = ChunkData(coin, "IHDR");

    std::string shortHeader = coin.substr(0, header - 8);
    shortHeader += std::string("\0\0\0\x04IHDR\0\0\0\x01", 12) + "crc!";
    shortHeader += coin.substr(header + 13 + 4);
    EXPECT_FALSE(PngBands::Decode(shortHeader));

    std::string huge = coin;
    huge.replace(header, 4, "\x7f\xff\xff\xff");
    EXPECT_FALSE(PngBands::Decode(huge));
}

} // namespace
