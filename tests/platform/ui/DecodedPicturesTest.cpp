/*
 * Checks the store of decoded pictures by comparing what it returns with a plain decode, and by
 * watching what it holds and how many bytes it counts. Get returns a copy and keeps the picture,
 * Take hands it over at a given size and drops it, and the Prepare calls have workers decode
 * ahead. All share one byte budget, so most tests set it to a whole number of equal pictures and
 * see which one has to go. The last test draws whole frames with and without foreseeing them.
 */
#include "platform/render/DecodedPictures.h"
#include "platform/render/Painter.h"
#include "support/stage/StageTest.h"

namespace {

using DecodedPicturesTest = StageTest;

bool SamePixels(const Surface& a, const Surface& b) {
    // Without this, a taller second picture whose first rows match would pass as the same.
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

std::size_t BytesOf(const Sprite& sprite) {
    // Four bytes for each pixel, so a sprite of 64 by 64 would count 16384.
    return static_cast<std::size_t>(4 * sprite.Size().x * sprite.Size().y);
}

TEST_F(DecodedPicturesTest, AKeptPictureIsTheOneDecodedOnDemandAndACopy) {
    const Sprite coin = Sprite::Load("test/coin");
    DecodedPictures pictures(BytesOf(coin));
    Surface first = pictures.Get(coin);
    // Changes only the returned copy; the kept picture must not turn gray with it.
    first.MakeGray();

    const Surface again = pictures.Get(coin);
    EXPECT_TRUE(SamePixels(again, Surface::Decode(coin.Bytes())));
    EXPECT_FALSE(SamePixels(again, first));
    EXPECT_EQ(pictures.Bytes(), BytesOf(coin));
}

TEST_F(DecodedPicturesTest, TheLongestUnusedGoSoThatTheBudgetHolds) {
    const Sprite coin = Sprite::Load("test/coin");
    const Sprite gem = Sprite::Load("test/gem");
    const Sprite hero = Sprite::Load("test/hero");
    // The budget below is counted in coins, which works only if all three are of one size.
    ASSERT_EQ(BytesOf(coin), BytesOf(gem));
    ASSERT_EQ(BytesOf(coin), BytesOf(hero));
    DecodedPictures pictures(2 * BytesOf(coin));

    pictures.Get(coin);
    pictures.Get(gem);
    // Used again, the coin is now younger than the gem, so the gem makes room for the hero.
    pictures.Get(coin);
    pictures.Get(hero);
    EXPECT_TRUE(pictures.Holds(coin));
    EXPECT_FALSE(pictures.Holds(gem));
    EXPECT_TRUE(pictures.Holds(hero));
    EXPECT_EQ(pictures.Bytes(), 2 * BytesOf(coin));

    // Decoded anew, the gem in turn pushes out the coin, last used before the hero.
    EXPECT_TRUE(SamePixels(pictures.Get(gem), Surface::Decode(gem.Bytes())));
    EXPECT_FALSE(pictures.Holds(coin));
    EXPECT_EQ(pictures.Bytes(), 2 * BytesOf(coin));
}

TEST_F(DecodedPicturesTest, APictureLargerThanTheBudgetIsDecodedButNotKept) {
    const Sprite coin = Sprite::Load("test/coin");
    // One byte short of the picture.
    DecodedPictures pictures(BytesOf(coin) - 1);
    EXPECT_TRUE(SamePixels(pictures.Get(coin), Surface::Decode(coin.Bytes())));
    EXPECT_FALSE(pictures.Holds(coin));
    EXPECT_EQ(pictures.Bytes(), 0U);
}

TEST_F(DecodedPicturesTest, APicturePreparedOnAWorkerIsTheOneDecodedInPlace) {
    const Sprite coin = Sprite::Load("test/coin");
    const Sprite gem = Sprite::Load("test/gem");
    DecodedPictures pictures(2 * BytesOf(coin), 2);
    pictures.Prepare(coin);
    pictures.Prepare(gem);
    // Held and counted as soon as Prepare returns, with no wait for the workers; otherwise more
    // could be started than the budget allows.
    EXPECT_TRUE(pictures.Holds(coin));
    EXPECT_TRUE(pictures.Holds(gem));
    EXPECT_EQ(pictures.Bytes(), 2 * BytesOf(coin));

    // Taken in the opposite order of preparing, so a mix-up between the two would show.
    EXPECT_TRUE(SamePixels(pictures.Get(gem), Surface::Decode(gem.Bytes())));
    EXPECT_TRUE(SamePixels(pictures.Get(coin), Surface::Decode(coin.Bytes())));
    EXPECT_EQ(pictures.Bytes(), 2 * BytesOf(coin));
}

TEST_F(DecodedPicturesTest, PreparingHonoursTheBudget) {
    const Sprite coin = Sprite::Load("test/coin");
    const Sprite gem = Sprite::Load("test/gem");
    const Sprite hero = Sprite::Load("test/hero");
    DecodedPictures pictures(2 * BytesOf(coin), 1);
    pictures.Get(coin);
    pictures.Prepare(gem);
    EXPECT_EQ(pictures.Bytes(), 2 * BytesOf(coin));

    // A kept picture goes before a prepared one.
    pictures.Prepare(hero);
    EXPECT_FALSE(pictures.Holds(coin));
    EXPECT_TRUE(pictures.Holds(gem));
    EXPECT_TRUE(pictures.Holds(hero));
    EXPECT_EQ(pictures.Bytes(), 2 * BytesOf(coin));

    // Getting both first means that no worker is still busy with them when the store is cleared.
    pictures.Get(gem);
    pictures.Get(hero);
    pictures.Clear();
    EXPECT_EQ(pictures.Bytes(), 0U);

    DecodedPictures small(BytesOf(coin) - 1, 1);
    small.Prepare(coin);
    EXPECT_FALSE(small.Holds(coin));
    EXPECT_EQ(small.Bytes(), 0U);
}

TEST_F(DecodedPicturesTest, APictureWaitingForItsWorkerDoesNotHoldItsSprite) {
    // What the texture cache tells by whether anything holds a picture.
    const Sprite gem = Sprite::Load("test/gem");
    // A copy of the bytes, from which a sprite of its own is made below, apart from the loaded
    // one.
    const std::string bytes = Sprite::Load("test/coin").Bytes();
    DecodedPictures pictures(BytesOf(gem), 1);
    Sprite::Watch watch;
    {
        const Sprite downloaded = Sprite::FromBytes("coin", bytes);
        watch = downloaded.Watched();
        // The downloaded one waits for room until the gem is taken.
        pictures.PrepareFrame({{.sprite = gem}, {.sprite = downloaded}});
    }
    // The sprite has gone out of scope while its picture still waits, so only the store could be
    // holding it.
    EXPECT_FALSE(watch.IsHeld());

    pictures.Get(gem);
    // Getting the gem lets the waiting picture start. Once it is done it has the whole budget, and
    // the gem is gone.
    pictures.AwaitPrepared();
    EXPECT_FALSE(pictures.Holds(gem));
    EXPECT_EQ(pictures.Bytes(), BytesOf(gem));
    pictures.EndFrame();
}

TEST_F(DecodedPicturesTest, ATakenPictureIsResizedNoLongerKeptAndPreparedAtThatSize) {
    const Sprite coin = Sprite::Load("test/coin");
    const int width = static_cast<int>(coin.Size().x) / 2;
    const int height = static_cast<int>(coin.Size().y) / 2;
    // Decoded in full and resized once; resizing in two steps could give other pixels.
    const Surface drawn = Surface::Decode(coin.Bytes()).Resized(width, height);
    DecodedPictures pictures(BytesOf(coin), 1);
    pictures.Get(coin);
    // Unlike Get, this leaves nothing behind, so the count falls to 0.
    EXPECT_TRUE(SamePixels(pictures.Take(coin, width, height), drawn));
    EXPECT_FALSE(pictures.Holds(coin));
    EXPECT_EQ(pictures.Bytes(), 0U);

    // The worker resizes it as well.
    pictures.Prepare(coin);
    EXPECT_TRUE(SamePixels(pictures.Take(coin, width, height), drawn));
    EXPECT_EQ(pictures.Bytes(), 0U);

    // Wanted at another size, it is decoded again rather than resized twice.
    pictures.Prepare(coin);
    EXPECT_TRUE(SamePixels(pictures.Take(coin, width / 2, height / 2),
                           Surface::Decode(coin.Bytes()).Resized(width / 2, height / 2)));
    // Nothing is kept or prepared by now, so this one is decoded on the spot.
    EXPECT_TRUE(SamePixels(pictures.Take(coin, width, height), drawn));
}

TEST_F(DecodedPicturesTest, APicturePreparedAtASizeIsGotAtItsOwn) {
    // As a picture first laid out small and then drawn larger than stored is.
    const Sprite coin = Sprite::Load("test/coin");
    const Surface own = Surface::Decode(coin.Bytes());
    DecodedPictures pictures(BytesOf(coin), 1);
    pictures.Prepare(coin, own.Width() / 4, own.Height() / 4);
    pictures.AwaitPrepared();
    // The small picture cannot serve here, so it is decoded at full size. The second call shows
    // that the full one was kept, and the count that it replaced the small one instead of adding
    // to it.
    EXPECT_TRUE(SamePixels(pictures.Get(coin), own));
    EXPECT_TRUE(SamePixels(pictures.Get(coin), own));
    EXPECT_EQ(pictures.Bytes(), BytesOf(coin));
}

TEST_F(DecodedPicturesTest, APictureKeptAsideWaitsAtItsSizeUntilTakenWithinItsShare) {
    const Sprite coin = Sprite::Load("test/coin");
    const int width = static_cast<int>(coin.Size().x) / 2;
    const int height = static_cast<int>(coin.Size().y) / 2;
    // Half the width and half the height make a quarter of the bytes.
    const std::size_t quarter = BytesOf(coin) / 4;
    DecodedPictures pictures(3 * BytesOf(coin), 1);
    pictures.PrepareAside(coin, width, height);
    EXPECT_EQ(pictures.Bytes(), quarter);

    // However long unused, it stays while the others push each other out.
    for (const char* name : {"gem", "hero", "ogre", "castle", "potion", "anvil"}) {
        // With a quarter of a picture set aside, 2.75 of the 3 remain, enough for two of these six
        // at a time.
        pictures.Get(Sprite::Load(fmt::format("test/{}", name)));
    }
    EXPECT_TRUE(pictures.Holds(coin));
    EXPECT_TRUE(SamePixels(pictures.Take(coin, width, height),
                           Surface::Decode(coin.Bytes()).Resized(width, height)));
    EXPECT_FALSE(pictures.Holds(coin));

    // Beyond half the budget, the longest kept aside is let go.
    const Sprite gem = Sprite::Load("test/gem");
    const Sprite hero = Sprite::Load("test/hero");
    const Sprite ogre = Sprite::Load("test/ogre");
    for (const Sprite& sprite : {gem, hero, ogre}) {
        // Three quarters of a picture each. Half the budget is 1.5 pictures, so two fit exactly,
        // and the third brings it to 2.25 and costs the gem its place.
        pictures.PrepareAside(sprite, static_cast<int>(sprite.Size().x) * 3 / 4,
                              static_cast<int>(sprite.Size().y));
    }
    // A picture that a worker is still decoding cannot be let go, so the rule is seen once all are.
    pictures.AwaitPrepared();
    // These need room, which puts the rule to the test.
    for (const char* name : {"castle", "potion", "anvil", "coin"}) {
        pictures.Get(Sprite::Load(fmt::format("test/{}", name)));
    }
    EXPECT_FALSE(pictures.Holds(gem));
    EXPECT_TRUE(pictures.Holds(hero));
    EXPECT_TRUE(pictures.Holds(ogre));
}

TEST_F(DecodedPicturesTest, AFramesPicturesStartTogetherWithinTheBudget) {
    const Sprite coin = Sprite::Load("test/coin");
    const Sprite gem = Sprite::Load("test/gem");
    const Sprite hero = Sprite::Load("test/hero");
    const std::size_t one = BytesOf(coin);
    DecodedPictures pictures(2 * one, 2);
    // Two of the three fit, so the hero waits its turn instead of breaking the budget.
    pictures.PrepareFrame({{coin}, {gem}, {hero}});
    EXPECT_TRUE(pictures.Holds(coin));
    EXPECT_TRUE(pictures.Holds(gem));
    EXPECT_FALSE(pictures.Holds(hero));
    EXPECT_EQ(pictures.Bytes(), 2 * one);

    // Taking the first makes room for the last, which the frame needs more than to keep the first.
    EXPECT_TRUE(SamePixels(pictures.Get(coin), Surface::Decode(coin.Bytes())));
    EXPECT_TRUE(pictures.Holds(hero));
    EXPECT_FALSE(pictures.Holds(coin));
    EXPECT_EQ(pictures.Bytes(), 2 * one);
    EXPECT_TRUE(SamePixels(pictures.Get(gem), Surface::Decode(gem.Bytes())));
    EXPECT_TRUE(SamePixels(pictures.Get(hero), Surface::Decode(hero.Bytes())));
    EXPECT_LE(pictures.Bytes(), 2 * one);
    // Ends the frame's claim on its pictures.
    pictures.EndFrame();
}

TEST_F(DecodedPicturesTest, AFramesHeldPicturesStayUntilItTakesThem) {
    const Sprite coin = Sprite::Load("test/coin");
    const Sprite gem = Sprite::Load("test/gem");
    const Sprite hero = Sprite::Load("test/hero");
    const std::size_t one = BytesOf(coin);
    DecodedPictures pictures(2 * one, 1);
    // Got first, so by age alone the gem would be the one to go.
    pictures.Get(gem);
    pictures.Get(coin);

    // The gem is the longest unused, but the frame needs it.
    pictures.PrepareFrame({{gem}, {hero}});
    EXPECT_TRUE(pictures.Holds(gem));
    EXPECT_FALSE(pictures.Holds(coin));
    EXPECT_TRUE(pictures.Holds(hero));

    // Nor does a picture prepared meanwhile push it out.
    pictures.Prepare(coin);
    // Both places belong to pictures the frame has yet to take, so this request is passed over.
    EXPECT_FALSE(pictures.Holds(coin));
    EXPECT_TRUE(pictures.Holds(gem));

    // Once the frame has ended its pictures may be let go like others, and the coin finds room.
    pictures.EndFrame();
    pictures.Prepare(coin);
    EXPECT_TRUE(pictures.Holds(coin));
    EXPECT_EQ(pictures.Bytes(), 2 * one);
}

/// What a software picture shows once these sprites are drawn on it, half faded: the first
/// over all of it, the others each in a place of their own; foreseen or not.
Surface Drawn(const std::vector<Sprite>& sprites, bool foreseen) {
    constexpr int SIDE = 64;
    Surface picture(SIDE * static_cast<int>(sprites.size()), 2 * SIDE);
    const SdlPointer<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(picture.Get()));
    Painter painter(renderer.get(), picture.Get());
    painter.Begin({}, 1);
    // One drawing serves for foreseeing and for the real pass, so both ask for the same sprites at
    // the same sizes.
    const auto draw = [&] {
        const Rect whole{0, 0, static_cast<float>(picture.Width()), 2 * SIDE};
        painter.SetState({.clip = whole});
        painter.DrawSprite(whole, sprites.front());
        // Starts at 1, as the first sprite already covers everything. With eight sprites the
        // picture is 512 wide, and the last one fills 448 to 512.
        for (std::size_t at = 1; at < sprites.size(); ++at) {
            const auto x = static_cast<float>(SIDE * at);
            painter.SetState({.clip = {0, 0, static_cast<float>(picture.Width()), 2 * SIDE},
                              .tint = Color::Hex(0xFFFFFF, 160)});
            painter.DrawSprite({x, 0, SIDE, SIDE}, sprites[at]);
            painter.DrawTile({x, SIDE, SIDE / 2.0F, SIDE / 2.0F}, sprites[at]);
        }
    };
    if (foreseen) {
        // Must come before the real pass, and leaves no pixels of its own.
        painter.Foresee(draw);
    }
    draw();
    painter.End();
    SDL_RenderFlush(renderer.get());
    return picture;
}

TEST_F(DecodedPicturesTest, AFrameOfPicturesNobodyPreparedDrawsAsOneDecodedAtATime) {
    // A large picture drawn smaller than stored is resized by its worker; icons are not.
    std::vector<Sprite> sprites{Sprite::Load("ui://City/city_hill")};
    for (const char* name : {"coin", "gem", "hero", "ogre", "castle", "potion", "anvil"}) {
        sprites.push_back(Sprite::Load(fmt::format("test/{}", name)));
    }
    for (const Sprite& sprite : sprites) {
        // A sprite that failed to load could draw nothing in both pictures, and they would agree
        // without testing anything.
        ASSERT_TRUE(sprite);
    }
    // Half faded, a picture drawn twice or not at all would show.
    EXPECT_TRUE(SamePixels(Drawn(sprites, true), Drawn(sprites, false)));
}

} // namespace
