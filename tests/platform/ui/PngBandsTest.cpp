#include "platform/render/PngBands.h"
#include "platform/render/Sprite.h"
#include "support/stage/StageTest.h"

#include <SDL_image.h>
#include <zlib.h>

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

/// The picture with a chunk's data overwritten at `offset`, and the chunk's check sum made good
/// again, as a hostile file would have it.
std::string Overwritten(const std::string& png, std::string_view kind, std::size_t offset,
                        std::string_view bytes) {
    std::string changed = png;
    const std::size_t data = ChunkData(png, kind);
    changed.replace(data + offset, bytes.size(), bytes);
    const auto length = static_cast<std::size_t>(static_cast<unsigned char>(png[data - 8]) << 24 |
                                                 static_cast<unsigned char>(png[data - 7]) << 16 |
                                                 static_cast<unsigned char>(png[data - 6]) << 8 |
                                                 static_cast<unsigned char>(png[data - 5]));
    const std::string_view covered = std::string_view(changed).substr(data - 4, length + 4);
    const auto sum = crc32_z(0, reinterpret_cast<const Bytef*>(covered.data()), covered.size());
    for (std::size_t byte = 0; byte < 4; ++byte) {
        changed[data + length + byte] = static_cast<char>(sum >> (24 - 8 * byte));
    }
    return changed;
}

std::string Number(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

/// Found by the fuzzer: a picture of 128 x 128 pixels cut short in a data chunk whose length
/// runs far past the file's end.
constexpr std::string_view TRUNCATED_DATA =
    "89504e470d0a1a0a0000000d4948445200000080000000800806000000c33e61cb00000004726f5773000000"
    "80b4e854f83d0001c449444154789ceddd5d4a03311486e1aec6c5b6b8942e49e80a0aed06c6a2a3422fa6c2"
    "fc644ebee781dc0986e445db8b430e070080d1f0f1fe365c4ee7e172bc3fd6b0f1ba7ffdeec71e5a9fc3524a"
    "9de7f7668fd7061b7d5ed71e2228779e63a9ad373baed379833b5a55b9f37cfce0adfd467fd76d833b5a55b9"
    "f3dcc12605b0e2facf869b6ff26ff917901c800f81a101f81ab8e70036382f66104038018413403801841340"
    "3801841340380184134038018413403801841340380184134038018413403801841340380184134038018413"
    "40b82502989a652b3fabd7bbd9f7373dcb567f56af77b3ef6f6296ad8b59bdde2d727f4fb36cddcdeaf5cefd"
    "010000000000000000000000000000000000000000000040411e1ca86dd6fd7932a6b6d9f7e7d1a8dae63f1a"
    "e5d9b80000000049454e44ae426082";

/// Found by the fuzzer: a picture of 454 x 66 pixels in one band whose rows are 0xFCFFFF7F.
constexpr std::string_view ROWS_PAST_INT =
    "89504e470d0a1a0a0000000d49484452000001c6000000420806000000cd34765300000004726f5773fcffff"
    "7fb4e854f80000039c49444154789ceddcc16f54451cc0f177c493819b4002f16f004dd3f748452058f0e485"
    "e041ecc11b124f34bb6dd27a689a487a84b4bb581b8995c416b88bc5a49888bd5b222426f62c9072d737dd5d"
    "f919686f65ac7c26f9249ded6e337bfa66de9bd7a2d864b4c7faf6cc34caa19966ffcde966b93ad32c9fd6fe"
    "02801de869a765fd3753db52e336ebdf7363eab3bed75acdaa51ff9127ff812f0200dbe1716a5d6ade96516c"
    "8d0decafdfbcd2fb607bf4c80f73e347cfdf9a1a3cb4f2f5276ffcb972f17500d86952c3162e9d3cfcd5e7ef"
    "7cda1ea996422057ae34fbf66d15c5b5f4c6d668f5dbb79327decbfd4500603b5c9f383ed81a291f74e3b8f6"
    "5c1cd356b2b753aca3b87cbb7df640ee4503c0764aad6b8d547737e2d8a8eecd8e0dec7ab65becdc53dcd829"
    "8a2200af8aa5d93307ebf63d4c0d9c6e96c3cf4e9f760fdab87c0ac0ab667ef2d8a9de819ccbc3e5eea2f348"
    "46e7a04deec501400e5747ab3bdd4baae78a8d673aea493a7d9a7b610090c3dcf8c085eeae71b10e63793f4d"
    "d22319b917060039a44739baf719575318d7d364797e686fee8501400ea981dd1de37ad17bc831f7a20020a7"
    "5e0f85110056841100fe45180120104600088411000261048040180120104600088411000261048040180120"
    "1046000884110002610480401801201046000884110002610480401801201046000884110002610480401801"
    "2010460008841100026104804018012010460008841100026104804018012010460008841100026104804018"
    "012010460008841100026104804018012010460008841100026104804018012088615c4f3f2ccf0fedcdbd28"
    "00c861e9da87fbbb617c92c2783f4d6e4d0d1ecabd3000c861e1d2c9c3a985d3cd72b598699437d2646efce8"
    "f9dc0b03801ce6c6072e6c84b1512e14ad91f2e334698f544bb917060039d40dfcb1b363ecffa8688ff5eda9"
    "278fd30bd7278e0fe65e1c00bc4cdf4c9e78bf7b7ff1d1e5e172779146ab5935d28bf5eef1f7efbffce0cddc"
    "8b0480976169f6ccc1d668f570238c8df262d11bb36303bb5acdf2974e1cabbbb7db670fe45e2c006ca74e14"
    "8ffcd48962752fb5b088e34ab36f5ffdcbb5eecef1c1fce4b153b9170d00dbe1dac4bba7c34ef18fd4c0e245"
    "63238e75357b0f395e1dadeea4933a37a64ebfe539470076aad4b0efbe187c3b35ad77d0a6ebe74da3182fab"
    "4e37cbe1de811c00f81f7a94ee293e77f974ab914ee6d4bbc773f587176bbfce74ff430e00ec40a961a9658b"
    "a96dff9c3e7dc1f81b959916b0003126780000000049454e44ae426082";

std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t at = 0; at + 1 < hex.size(); at += 2) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16));
    }
    return bytes;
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

// Counts that a damaged or hostile file may hold, each with its check sum made good. Each is
// decoded as another reader sees it, or refused with the error of any damaged picture, before any
// room is made for what the file cannot hold; no other exception ends the program.
TEST_F(PngBandsTest, ADamagedCountIsReadAsAnyReaderReadsItOrRefused) {
    const std::string chart = Sprite::Load("main/Rouge/Sprites/charts#woods").Bytes();
    // The window's icon, whose rows make one band.
    const std::string icon = Sprite::Load("theme/appIcon").Bytes();
    const std::string coin = Sprite::Load("test/coin").Bytes();
    struct Case {
        const char* what;
        std::string png;
    };
    const Case cases[] = {
        // Found by the fuzzer: as an int, the rows of the band were negative.
        {"one band of 0xD5010000 rows", Overwritten(icon, PngBands::CHUNK, 0, Number(0xD5010000))},
        {"one band of 0xFCFFFF7F rows", FromHex(ROWS_PAST_INT)},
        {"one band of 2^31 rows", Overwritten(icon, PngBands::CHUNK, 0, Number(1U << 31))},
        {"one band of 2^32 - 1 rows", Overwritten(icon, PngBands::CHUNK, 0, Number(0xFFFFFFFF))},
        {"bands of 2^31 rows", Overwritten(chart, PngBands::CHUNK, 0, Number(1U << 31))},
        {"bands of no rows", Overwritten(chart, PngBands::CHUNK, 0, Number(0))},
        {"bands of one row", Overwritten(chart, PngBands::CHUNK, 0, Number(1))},
        // Found by the fuzzer: a data chunk longer than the file, which SDL_image went on
        // inflating past the file's end for minutes.
        {"a data chunk longer than the file", FromHex(TRUNCATED_DATA)},
        {"a large picture over the data of a small one",
         Overwritten(Overwritten(coin, "IHDR", 0, Number(2048) + Number(2048)), PngBands::CHUNK, 0,
                     Number(2048))},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        std::optional<Surface> banded;
        try {
            banded = PngBands::Decode(test.png);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "the decoder threw " << error.what();
            continue;
        }
        try {
            const Surface decoded = Surface::Decode(test.png);
            EXPECT_TRUE(SamePixels(decoded, ReadBySdl(test.png)));
            EXPECT_TRUE(!banded || SamePixels(*banded, decoded));
        } catch (const std::runtime_error&) {
            EXPECT_FALSE(banded);
        }
    }
}

} // namespace
