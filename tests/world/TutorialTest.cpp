#include "core/CommonSetting.h"
#include "platform/base/Files.h"
#include "support/game/MainGameTest.h"
#include "ui/UIManager.h"
#include "world/MapManager.h"
#include "world/tutorial/TutorialManager.h"
#include "world/tutorial/UIChat.h"
#include "world/windows/UIWorld.h"

namespace Deepward {
namespace {

const auto& LINES = CommonSetting::TUTORIAL_DRAGONFLY_CHATS;

/// Without a save file, the main scene begins the first run.
class Tutorial : public MainGameTest {
protected:
    void SetUp() override {
        MainGameTest::SetUp();
        LoadMainScene();
    }

    void AwaitCorridor() { Play("until 回城\nwait 0.6"); }
    static bool ShowsFinger() {
        return UIManager::Instance().GetView<UIWorld>().viewNode->finger->IsVisible();
    }
};

TEST_F(Tutorial, ALineFlowsInAndOnlyThenGoesOnAtATap) {
    Play("wait 0.5\ntap 360 640\nkey Up");
    EXPECT_TRUE(Sees("勇士"));
    EXPECT_FALSE(Sees(LINES[0]));
    EXPECT_EQ(MapManager::Instance().CurPos(), (Cell{5, 4}));
    Play("wait 0.5");
    EXPECT_TRUE(Sees(LINES[0]));
    Play("tap 360 640\nwait 1.5");
    EXPECT_TRUE(Sees(LINES[1]));
}

TEST_F(Tutorial, TheFingerShowsAfterAWaitAndLeavesAtTheFirstStep) {
    AwaitCorridor();
    EXPECT_FALSE(ShowsFinger());
    Play("wait 2");
    EXPECT_TRUE(ShowsFinger());
    Play("tap 530 640");
    EXPECT_FALSE(ShowsFinger());
}

TEST_F(Tutorial, AnEarlyStepNeedsNoFingerAndNoPointCanBeSkipped) {
    AwaitCorridor();
    Play("key Right 3");
    EXPECT_FALSE(ShowsFinger());
    EXPECT_FALSE(Sees("离开"));
    Play("key Escape\npress posBtn\npress quitBtn\nkey Right 3\npress posBtn\npress "
         "closeBtn\nuntil 请招募一个难民");
    EXPECT_EQ(MapManager::Instance().CurPos(), (Cell{6, 0}));
}

TEST_F(Tutorial, LeavingInMidLineSilencesTheStoryAndStartsOverNextTime) {
    Play("wait 2\npress menuBtn\npress 确认\nwait 12");
    EXPECT_FALSE(UIManager::Instance().TryGetView<UIChat>());
    EXPECT_FALSE(TutorialManager::Instance().ChatComplete());
    EXPECT_FALSE(Files::Exists(SavePath()));

    LoadMainScene();
    Play(std::string("until ") + LINES[0]);
    AwaitCorridor();
    Play("key Right");
    EXPECT_EQ(MapManager::Instance().CurPos(), (Cell{1, 0}));
}

TEST_F(Tutorial, TheRoomsWallsAndItsShutDoorRefuseAStep) {
    TutorialManager& tutorial = TutorialManager::Instance();
    EXPECT_TRUE(tutorial.CheckMoveValidity({1, 1}));
    EXPECT_FALSE(tutorial.CheckMoveValidity({0, 1}));
    EXPECT_FALSE(tutorial.CheckMoveValidity({5, 10}));
    Play("until 道具不足");
    tutorial.OpenTheDoor();
    EXPECT_TRUE(tutorial.CheckMoveValidity({5, 10}));
}

} // namespace
} // namespace Deepward
