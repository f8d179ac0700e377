/*
 * Compares decoded effects byte for byte, whether a worker prepared them ahead or a play asked for
 * them at once, and watches how many bytes the store keeps. Prepare queues a decode, AwaitPrepared
 * waits for the queue, and Get hands out the chunk, or null when there is none. A second store,
 * made afresh for each comparison, supplies the expected samples. The fixture opens the device
 * first and ends by demanding that no error is left in the recorder.
 */
#include "platform/audio/DecodedSounds.h"

#include "platform/audio/SoundDevice.h"
#include "platform/base/Log.h"
#include "platform/package/Assets.h"

#include <SDL_mixer.h>
#include <cstdlib>
#include <gmock/gmock.h>
#include <string_view>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// 64 MiB, room enough for the whole list at once, so that no effect is dropped where a test
// compares sums.
constexpr std::size_t PLENTY = std::size_t{64} << 20;

const std::vector<std::string> EFFECTS = {
    "Assets/Theme/click.ogg",
    "Assets/Res/Audios/door.ogg",
    "Assets/Deepward/Res/Audios/player_death.ogg",
    "Assets/Deepward/Res/Audios/BuffAudios/rage.ogg",
    "Assets/Deepward/Res/Audios/BuffAudios/jianta.ogg",
    "Assets/Deepward/Res/Audios/BuffAudios/stun.ogg",
    "Assets/Deepward/Res/Audios/chest_open.ogg",
    "Assets/Res/Audios/win.ogg",
};
const std::string LONGEST = "Assets/Deepward/Res/Audios/BuffAudios/jianta.ogg";

// The view borrows the chunk's buffer, so it is good only while the store keeps that chunk. The
// chunk must not be null.
std::string_view SamplesOf(const Mix_Chunk* chunk) {
    return {reinterpret_cast<const char*>(chunk->abuf), chunk->alen};
}

/// On SDL's "dummy" driver, which mixes in real time for no one.
class DecodedSoundsTest : public testing::Test {
protected:
    DecodedSoundsTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Assets::UseBuiltIn(PACKAGE_FOLDER);
        device = SoundDevice::Open();
    }

    ~DecodedSoundsTest() override { EXPECT_THAT(errors.Take(), IsEmpty()); }

    /// Each effect decoded on demand by a store of its own.
    std::string OnDemand(const std::string& location) {
        DecodedSounds own(PLENTY);
        // Copied into a string because the store, and its chunks with it, dies on return.
        return std::string(SamplesOf(own.Get(location)));
    }

    Log::Recorder errors;
    std::unique_ptr<SoundDevice> device;
};

TEST_F(DecodedSoundsTest, AnEffectPreparedAheadHasTheSamplesOfOneDecodedOnDemand) {
    ASSERT_TRUE(device);
    DecodedSounds sounds(PLENTY);
    for (const std::string& effect : EFFECTS) {
        sounds.Prepare(effect);
    }
    sounds.AwaitPrepared();
    const std::size_t prepared = sounds.Bytes();
    EXPECT_GT(prepared, 0);

    std::size_t played = 0;
    for (const std::string& effect : EFFECTS) {
        const Mix_Chunk* chunk = sounds.Get(effect);
        ASSERT_TRUE(chunk) << effect;
        EXPECT_EQ(SamplesOf(chunk), OnDemand(effect)) << effect;
        played += chunk->alen;
    }
    // Nothing was decoded again for its play.
    EXPECT_EQ(sounds.Bytes(), prepared);
    // The eight chunks together make up the whole count, so each is held once and nothing else is.
    EXPECT_EQ(played, prepared);
}

TEST_F(DecodedSoundsTest, APlayAskedBeforeItsDecodeIsDoneStillPlaysWhole) {
    ASSERT_TRUE(device);
    DecodedSounds sounds(PLENTY);
    for (const std::string& effect : EFFECTS) {
        sounds.Prepare(effect);
    }
    // The last is still queued, the first under way or done: each is asked for at once.
    for (auto effect = EFFECTS.rbegin(); effect != EFFECTS.rend(); ++effect) {
        EXPECT_EQ(SamplesOf(sounds.Get(*effect)), OnDemand(*effect)) << *effect;
    }

    device->Prepare(LONGEST);
    const int channel = device->Play(LONGEST, 0, false);
    ASSERT_NE(channel, SoundDevice::NO_CHANNEL);
    EXPECT_EQ(SamplesOf(Mix_GetChunk(channel)), OnDemand(LONGEST));
}

TEST_F(DecodedSoundsTest, TheBudgetHoldsButSparesWhatIsPlaying) {
    ASSERT_TRUE(device);
    const std::size_t longest = OnDemand(LONGEST).size();
    // Room for one and a half of the longest: were that 1000 bytes, the budget would be 1500.
    // While the longest plays it cannot be dropped, so the loop allows up to 2500.
    const std::size_t budget = longest + longest / 2;
    DecodedSounds sounds(budget);

    Mix_Chunk* playing = sounds.Get(LONGEST);
    const int channel = Mix_PlayChannel(-1, playing, 0);
    ASSERT_NE(channel, -1);
    // The second round asks again for effects that the first may have dropped.
    for (int round = 0; round < 2; ++round) {
        for (const std::string& effect : EFFECTS) {
            sounds.Prepare(effect);
            ASSERT_TRUE(sounds.Get(effect)) << effect;
            EXPECT_LE(sounds.Bytes(), budget + longest) << effect;
        }
    }
    EXPECT_TRUE(Mix_Playing(channel));
    EXPECT_EQ(Mix_GetChunk(channel), playing);
    EXPECT_EQ(SamplesOf(playing), OnDemand(LONGEST));

    // Once halted, the chunk is no longer spared, and the plain budget must hold after each Get.
    Mix_HaltChannel(channel);
    for (const std::string& effect : EFFECTS) {
        sounds.Get(effect);
        EXPECT_LE(sounds.Bytes(), budget) << effect;
    }
    // The longest unused went first: the one just played is still there.
    EXPECT_TRUE(sounds.Holds(EFFECTS.back()));
    EXPECT_FALSE(sounds.Holds(EFFECTS.front()));
}

TEST_F(DecodedSoundsTest, AClipThatCannotBeDecodedIsReportedOnceAndPlaysNothing) {
    ASSERT_TRUE(device);
    DecodedSounds sounds(PLENTY);
    const std::string picture = "Assets/Theme/appIcon.png";
    sounds.Prepare(picture);
    EXPECT_EQ(sounds.Get(picture), nullptr);
    EXPECT_EQ(sounds.Get(picture), nullptr);
    // One report for a Prepare and two Gets. Taking it also empties the recorder for the fixture's
    // last check.
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Cannot play Assets/Theme/appIcon.png")));

    // A missing file is not even logged by Prepare, or the fixture's last check would fail.
    sounds.Prepare("Assets/Theme/none.ogg");
    EXPECT_FALSE(sounds.Holds("Assets/Theme/none.ogg"));
}

} // namespace
