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
    void Use(std::uint32_t number, double milliseconds = 1, const Sprite& picture = {}) {
        cache_.Get(TextureCache::Key{number}, [&](TextureCache::Entry& entry) {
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
    std::vector<Sprite> EndPicture(std::size_t budgetBytes) {
        return cache_.EndPicture(budgetBytes);
    }
    std::size_t Bytes() const { return cache_.Bytes(); }

private:
    SdlPointer<SDL_Surface> target_;
    SdlPointer<SDL_Renderer> renderer_;
    double now_ = 0;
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
