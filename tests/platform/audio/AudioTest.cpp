/*
 * Checks which track or source counts as playing, asking by name and never listening. Each test
 * runs once per driver and must give the same answers on both. The fixture opens the audio before
 * a test and closes it after, then fails the test if its recorder caught anything.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/package/Assets.h"

#include <cstdlib>
#include <gmock/gmock.h>

namespace {

constexpr const char* FORGE = "main/Audios/Forge_loop";
constexpr const char* DOOR = "res/Audios/door";

/// Runs on SDL's "dummy" driver, which mixes for no one, and on a driver that does not exist.
class AudioOn : public testing::TestWithParam<const char*> {
protected:
    AudioOn() {
        // Must come before Open, since SDL reads the variable when its audio starts.
        setenv("SDL_AUDIODRIVER", GetParam(), 1);
        Assets::UseBuiltIn(PACKAGE_FOLDER);
        Audio::Open();
    }

    ~AudioOn() override {
        // Closing comes first, so that whatever it logs is caught too.
        Audio::Close();
        EXPECT_THAT(errors.Take(), testing::IsEmpty());
    }

    Log::Recorder errors;
};

} // namespace

TEST_P(AudioOn, OneTrackPlaysAtATimeAndEndsWithItsScene) {
    Audio::PlayMusic(FORGE);
    EXPECT_TRUE(Audio::IsPlaying("Assets/Deepward/Res/Audios/Forge_loop.mp3"));

    Audio::PlayMusic(DOOR, 1, true, true);
    EXPECT_FALSE(Audio::IsPlaying(FORGE));
    Audio::EndScene();
    EXPECT_TRUE(Audio::IsPlaying(DOOR));

    Audio::PlayMusic(FORGE);
    Audio::EndScene();
    EXPECT_EQ(Audio::CurrentMusic(), "");

    Audio::PlayMusic(FORGE);
    // A folder's name plays nothing, yet it still ends the track before it.
    EXPECT_EQ(Audio::PlayMusic("main/Audios/"), Audio::NONE);
    EXPECT_EQ(Audio::CurrentMusic(), "");
}

TEST_P(AudioOn, ASourceLoopsThroughAFloodOfEffectsUntilItIsDestroyed) {
    {
        AudioSource forge(FORGE, true);
        forge.SetVolume(0);
        forge.Play();
        for (int i = 0; i < 100; ++i) {
            Audio::PlaySound(DOOR);
        }
        EXPECT_TRUE(forge.IsPlaying());
    }
    EXPECT_FALSE(Audio::IsPlaying(FORGE));
}

INSTANTIATE_TEST_SUITE_P(Drivers, AudioOn, testing::Values("dummy", "absent"));
