#include "platform/render/TextureCache.h"
#include "support/stage/StageTest.h"

namespace {

constexpr int SIDE = 64;
/// A texture of SIDE x SIDE with its bookkeeping.
constexpr std::size_t TEXTURE_BYTES = 4 * SIDE * SIDE + 600;

/// A cache on a software renderer whose stopwatch moves only when an entry is made, by what the
/// entry is said to cost.
class TextureCacheTest : public StageTest {
protected:
    TextureCacheTest()
        : target_(SDL_CreateRGBSurfaceWithFormat(0, SIDE, SIDE, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(target_.get())),
          cache_(renderer_.get(), [this] { return now_; }) {}

    /// Uses the entry of that number in the picture under way, making it at that cost if new.
    void Use(std::uint32_t number, double milliseconds = 1, const Sprite& picture = {},
             bool aside = false) {
        cache_.Get(TextureCache::Key{number}, [&](TextureCache::Entry& entry) {
            entry.aside = aside;
            cache_.Upload(entry, Surface(SIDE, SIDE));
            entry.picture = picture.Watched();
            now_ += milliseconds;
        });
    }

    /// Uses the entry in the picture under way, if there is one.
    bool Holds(std::uint32_t number) {
        bool made = false;
        cache_.Get(TextureCache::Key{number}, [&](TextureCache::Entry&) { made = true; });
        return !made;
    }

    /// The pictures still held whose textures went.
    std::vector<Sprite> EndPicture(std::size_t budgetBytes, std::size_t asideBudgetBytes = 0) {
        return cache_.EndPicture(budgetBytes, asideBudgetBytes);
    }
    std::size_t Bytes() const { return cache_.Bytes(); }

private:
    SdlPointer<SDL_Surface> target_;
    SdlPointer<SDL_Renderer> renderer_;
    double now_ = 0;

protected:
    TextureCache cache_;
};

TEST_F(TextureCacheTest, WhatIsCheapestToMakeAgainGoesFirstAndThePictureDrawnStays) {
    constexpr std::size_t AMPLE = 10 * TEXTURE_BYTES;
    Use(1, 8);
    Use(2, 0.5);
    EndPicture(AMPLE);
    Use(3, 8);
    Use(4, 0.5);
    EndPicture(AMPLE);
    Use(5, 0.5);
    Use(6, 0.5);
    // Over the budget, down to three quarters of it: the cheap ones go, the one used last
    // included, and what this picture drew stays.
    EndPicture(TEXTURE_BYTES * 11 / 2);
    EXPECT_EQ(Bytes(), 4 * TEXTURE_BYTES);
    EXPECT_TRUE(Holds(1));
    EXPECT_TRUE(Holds(3));
    EXPECT_FALSE(Holds(2));
    EXPECT_FALSE(Holds(4));
}

TEST_F(TextureCacheTest, ADearEntryLongUnusedGoesInTheEndAndTheBudgetHolds) {
    constexpr std::size_t BUDGET = 3 * TEXTURE_BYTES + 1;
    Use(1, 3.5);
    EndPicture(BUDGET);
    // Each eviction raises the bar that what is used afterwards starts from.
    for (std::uint32_t cheap = 2; cheap < 30; ++cheap) {
        Use(cheap, 1);
        EndPicture(BUDGET);
        EXPECT_LE(Bytes(), BUDGET);
    }
    EXPECT_FALSE(Holds(1));
}

TEST_F(TextureCacheTest, APictureANodeStillHoldsGoesAfterAllOthers) {
    const Sprite shown = Sprite::Load("test/castle");
    Sprite gone = Sprite::Load("test/ogre");
    Use(1, 0.1, shown);
    Use(2, 8, gone);
    Use(3, 8, Sprite::Load("test/gem"));
    EndPicture(10 * TEXTURE_BYTES);
    gone = {};
    Use(4);
    EXPECT_TRUE(EndPicture(3 * TEXTURE_BYTES + 1).empty());
    // What only the package's list of loaded pictures holds is no longer shown.
    EXPECT_TRUE(Holds(1));
    EXPECT_FALSE(Holds(2));
    EXPECT_FALSE(Holds(3));

    EndPicture(10 * TEXTURE_BYTES);

    // With nothing else left to go, it goes as well, and is given back to be prepared again.
    Use(5);
    Use(6);
    EXPECT_EQ(EndPicture(3 * TEXTURE_BYTES + 1), std::vector{shown});
    EXPECT_FALSE(Holds(1));
}

// A ground kept aside outlasts a trip through many other pictures, however cheap it was to make,
// and those kept aside stay within a budget of their own, the longest unused going first.
TEST_F(TextureCacheTest, WhatIsKeptAsideHasABudgetOfItsOwn) {
    constexpr std::size_t BUDGET = 3 * TEXTURE_BYTES + 1;
    constexpr std::size_t ASIDE_BUDGET = 2 * TEXTURE_BYTES + 1;
    const Sprite town = Sprite::Load("test/castle");
    constexpr std::uint32_t TOWN = 1;
    constexpr std::uint32_t HILL = 2;
    Use(TOWN, 0.01, town, true);
    Use(HILL, 0.01, {}, true);
    EndPicture(BUDGET, ASIDE_BUDGET);
    for (std::uint32_t other = 10; other < 30; ++other) {
        Use(other, 8);
        EndPicture(BUDGET, ASIDE_BUDGET);
        EXPECT_LE(Bytes(), BUDGET + ASIDE_BUDGET);
    }
    EXPECT_TRUE(Holds(TOWN));
    EXPECT_TRUE(Holds(HILL));
    EndPicture(BUDGET, ASIDE_BUDGET);

    // A third kept aside: the hill, unused longest, goes; the town, used last, stays.
    Use(TOWN, 0.01, town, true);
    EndPicture(BUDGET, ASIDE_BUDGET);
    Use(3, 0.01, {}, true);
    EXPECT_TRUE(EndPicture(BUDGET, ASIDE_BUDGET).empty());
    EXPECT_FALSE(Holds(HILL));
    EXPECT_TRUE(Holds(TOWN));
    EndPicture(BUDGET, ASIDE_BUDGET);

    // With no room aside at all, even a held picture goes, and is given back to be prepared.
    Use(4, 0.01, {}, true);
    EXPECT_EQ(EndPicture(BUDGET, 0), std::vector{town});
    EXPECT_FALSE(Holds(TOWN));
}

// Where the painter copies pixels itself, an entry is its pixels alone until the renderer needs a
// texture of them, which then counts as well, and goes with the entry.
TEST_F(TextureCacheTest, KeepsPixelsAndMakesATextureOfThemOnlyWhenAsked) {
    constexpr std::size_t AMPLE = 10 * TEXTURE_BYTES;
    cache_.KeepPixels(true);
    Surface pixels(SIDE, SIDE);
    pixels.Row(3)[5] = 0x80FF4020;
    const TextureCache::Entry& entry = cache_.Get(
        TextureCache::Key{1}, [&](auto& made) { cache_.Upload(made, std::move(pixels)); });
    ASSERT_TRUE(entry.pixels);
    EXPECT_FALSE(entry.texture);
    EXPECT_EQ(entry.pixels->Row(3)[5], 0x80FF4020);
    EXPECT_EQ(Bytes(), TEXTURE_BYTES);

    SDL_Texture* texture = cache_.TextureOf(entry);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cache_.TextureOf(entry), texture);
    EXPECT_EQ(Bytes(), TEXTURE_BYTES + 4 * SIDE * SIDE);
    void* shown = nullptr;
    int pitch = 0;
    ASSERT_EQ(SDL_LockTexture(texture, nullptr, &shown, &pitch), 0);
    EXPECT_EQ(static_cast<std::uint32_t*>(shown)[3 * pitch / 4 + 5], 0x80FF4020);
    SDL_UnlockTexture(texture);
    EndPicture(AMPLE);

    // Unused and over the budget, both copies go.
    Use(2);
    EndPicture(TEXTURE_BYTES + 1);
    EXPECT_FALSE(Holds(1));
    EXPECT_EQ(Bytes(), TEXTURE_BYTES);

    // A blank entry has nothing to make a texture of.
    const TextureCache::Entry& blank = cache_.Get(TextureCache::Key{3}, [](auto&) {});
    EXPECT_TRUE(blank.IsBlank());
    EXPECT_EQ(cache_.TextureOf(blank), nullptr);
}

using SpriteWatchTest = StageTest;

TEST_F(SpriteWatchTest, TellsWhetherAnythingButTheListOfLoadedPicturesHoldsIt) {
    Sprite::Watch watch;
    {
        const Sprite coin = Sprite::Load("test/coin");
        watch = coin.Watched();
        EXPECT_TRUE(watch.IsHeld());
    }
    EXPECT_FALSE(watch.IsHeld());
    EXPECT_FALSE(Sprite().Watched().IsHeld());

    const Sprite downloaded = Sprite::FromBytes("coin", Sprite::Load("test/coin").Bytes());
    watch = downloaded.Watched();
    EXPECT_TRUE(watch.IsHeld());
}

} // namespace
