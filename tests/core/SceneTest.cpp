/*
 * Exercises the frame loop, the camera and the audio manager on a test stage. Frames advance only
 * through driver.RunFrames, so components are added first and their effects read after a frame has
 * run. The camera takes its target from the event bus, and the audio manager combines saved
 * switches with the mixer's volumes.
 */
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameCamera.h"
#include "core/GameLoopManager.h"
#include "core/save/SaveManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Stage.h"
#include "support/stage/StageTest.h"

namespace Deepward {
namespace {

using CoreScene = StageTest;

TEST_F(CoreScene, TheActionListSeesChangesDuringItsWalk) {
    auto& loop = Stage::World().Add().AddComponent<GameLoopManager>();
    std::string calls;
    const auto note = [&](char name) { return Action(Unowned, [&calls, name] { calls += name; }); };
    const Action twice = note('t');
    // Declared before it is assigned, because its own body refers to it for removal.
    Action leaving;
    leaving = {Unowned, [&] {
                   loop.RemoveUpdate(leaving);
                   loop.AddUpdate(note('n'));
               }};
    for (const Action& action : {twice, twice, leaving, note('s')}) {
        loop.AddUpdate(action);
    }
    driver.RunFrames(1);
    // The walk goes by index over the live list. When the third action removes itself, s moves
    // into its place and is passed over for this frame, while the appended n is still reached.
    EXPECT_EQ(std::exchange(calls, ""), "ttn");

    // Removes one of the two equal entries, so t is still called once.
    loop.RemoveUpdate(twice);
    driver.RunFrames(1);
    EXPECT_EQ(calls, "tsn");
}

TEST_F(CoreScene, TheCameraWidensForNarrowScreensAndFollowsWhatTheBusNames) {
    // Below a 9:16 shape the lens grows to keep its width: 1080 / 2400 = 0.45, and 5 * 0.5625 /
    // 0.45 = 6.25. At 0.75 the screen is wide enough and the size stays.
    EXPECT_FLOAT_EQ(GameCamera::FitLensSize(5, {1080, 2400}), 6.25F);
    EXPECT_FLOAT_EQ(GameCamera::FitLensSize(5, {1536, 2048}), 5);

    auto& camera = Stage::World().Add<Camera>();
    camera.AddComponent<GameCamera>();
    driver.RunFrames(1);
    const Handle<Node> target = Stage::World().Add();
    EventManager::Instance().TriggerEvent("ReFreshFollowObj", target);
    EXPECT_EQ(camera.Target(), target);
    camera.Destroy();
    // The component must take its listener off the bus when the camera is destroyed.
    EXPECT_EQ(EventManager::Instance().ListenerCount("ReFreshFollowObj"), 0);
}

TEST_F(CoreScene, ASwitchedOffChannelStaysSilentAndTheMixerIsHandedBack) {
    AudioManager& audio = AudioManager::Instance();
    Saved().musicPlaying = false;
    audio.Init();
    // Music that is switched off still plays, but at volume 0.
    EXPECT_TRUE(Audio::IsPlaying("main/Audios/combat"));

    // Volumes are capped at 1, and a new volume does not turn the music back on.
    audio.SetVolumn(2);
    EXPECT_EQ(Audio::MusicVolume(), 0);
    EXPECT_EQ(Audio::SoundVolume(), 1);

    audio.SetSoundPlaying(false, false);
    audio.PlayLoopSound("Audios/Forge_loop");
    EXPECT_TRUE(Audio::IsPlaying("main/Audios/Forge_loop"));
    EXPECT_FALSE(Saved().soundPlaying);

    // Stops the loop and puts both volumes back to 1, whatever the switches say.
    audio.ClearData();
    EXPECT_FALSE(Audio::IsPlaying("main/Audios/Forge_loop"));
    EXPECT_EQ(Audio::MusicVolume(), 1);
    EXPECT_EQ(Audio::SoundVolume(), 1);
}

} // namespace
} // namespace Deepward
