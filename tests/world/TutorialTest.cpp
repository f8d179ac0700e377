#include "core/CommonSetting.h"
#include "platform/base/Files.h"
#include "support/ClosedFolder.h"
#include "support/game/MainGameTest.h"
#include "support/game/Managers.h"
#include "ui/UIManager.h"
#include "world/MapManager.h"
#include "world/tutorial/TutorialManager.h"
#include "world/tutorial/UIChat.h"
#include "world/windows/UIWorld.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace Deepward {
namespace {

const auto& LINES = CommonSetting::TUTORIAL_DRAGONFLY_CHATS;
constexpr int REFUGEE = 10040;

/// Without a save file, the main scene begins the first run.
class Tutorial : public MainGameTest, protected Managers {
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

// The camp fills the team with every refugee on the roster, past the team limit. The city then
// starts from a fresh record, so none of them comes home a second time.
TEST_F(Tutorial, TheCampsCrowdIsLeftBehindWhenTheCityOpens) {
    constexpr int RECRUITS = 10;
    const int inRoster = Roster().GetHero(REFUGEE);
    AwaitCorridor();
    Play("key Right 1.5\nuntil 烧毁的村庄\npress 进入\npress 全部拾取\npress 继续\n"
         "key Right 1.5\nuntil 难民营火\npress 进入");
    for (int recruit = 0; recruit < RECRUITS; ++recruit) {
        Play("press heroList/10040\npress confirmBtn");
    }
    EXPECT_EQ(Roster().GetHero(REFUGEE), inRoster + RECRUITS);
    EXPECT_EQ(Party().TeamInfo().count, inRoster + RECRUITS);

    Play("press 继续赶路\nkey Right 1.5\nuntil 鼠患路口\npress 进入\npress 战斗\nuntil 战利品\n"
         "press 全部拾取\npress 继续\nuntil 路通了\npress 离开\nkey Right 1.5\n"
         "until 点击任意位置继续\ntap 360 640\nuntil 正在前往主城\nuntil 向灯火献祭");
    EXPECT_EQ(Roster().GetHero(REFUGEE), inRoster);
    EXPECT_EQ(Party().TeamInfo().count, 0);
}

// The disk refuses the new record, as a full one would: the city opens on it all the same, and
// says why it will not be kept. Only the save's folder is closed, so that the game service, which
// would name the disk as well, does not.
TEST_F(Tutorial, ARecordThatTheDiskRefusesStillOpensTheCityAndIsTold) {
    const std::string saves = std::filesystem::path(SavePath()).parent_path();
    std::filesystem::create_directories(saves);
    const int inRoster = Roster().GetHero(REFUGEE);
    AwaitCorridor();
    const ClosedFolder closed(saves);
    Play("key Right 1.5\nuntil 烧毁的村庄\npress 进入\npress 全部拾取\npress 继续\n"
         "key Right 1.5\nuntil 难民营火\npress 进入\npress heroList/10040\npress confirmBtn\n"
         "press 继续赶路\nkey Right 1.5\nuntil 鼠患路口\npress 进入\npress 战斗\nuntil 战利品\n"
         "press 全部拾取\npress 继续\nuntil 路通了\npress 离开\nkey Right 1.5\n"
         "until 点击任意位置继续");
    EXPECT_THAT(ErrorsOf("tap 360 640"), testing::ElementsAre(testing::HasSubstr(saves)));
    EXPECT_THAT(TipsInOrder(), testing::Contains("无法保存数据，请检查磁盘空间和文件夹权限"));
    ErrorsOf("until 向灯火献祭");
    EXPECT_TRUE(Shows("immulateBtn"));
    EXPECT_FALSE(TutorialManager::Instance().FirstTimeEnter());
    EXPECT_EQ(Roster().GetHero(REFUGEE), inRoster);

    // It was told once; the next start has no record but the disk's, which is none.
    ErrorsOf("wait 1");
    LoadMainScene();
    EXPECT_TRUE(TutorialManager::Instance().FirstTimeEnter());
    EXPECT_THAT(TipsInOrder(), testing::IsEmpty());
    EXPECT_TRUE(std::filesystem::is_empty(saves));
}

} // namespace
} // namespace Deepward
