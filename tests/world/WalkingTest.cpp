/*
 * Walks a party across the first map by keys and taps and checks what a step sets off: fog,
 * hunger, the way home and the windows that open. Positions are compared as offsets from the city
 * at the map's centre, with x growing to the right and y upwards. Tests that walk must set out
 * first, since the city holds the party until then. Bread is eaten on the first step already,
 * which the expected counts of food rely on.
 */
#include "battle/windows/UIRole.h"
#include "city/BuildManager.h"
#include "city/ProduceManager.h"
#include "city/windows/UICity.h"
#include "config/BuildingIds.h"
#include "core/CommonSetting.h"
#include "core/save/SaveManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Tilemap.h"
#include "world/WorldTest.h"
#include "world/scene/EntityManager.h"
#include "world/windows/UIDragon.h"
#include "world/windows/UIPoint.h"
#include "world/windows/UIReturnConfirm.h"
#include "world/windows/UIWorld.h"

namespace Deepward {
namespace {

using Walking = WorldTest;

// Reads the tile drawn on the fog layer, not the map's data. The name is empty where the fog has
// lifted, "mist1" at its edge and "mist" further in.
std::string FogAt(Cell offCentre) {
    const Cell cell = MapManager::Instance().CurMap().CenterPoint() + offCentre;
    return Stage::World().Get<Tilemap>("Grid/Fog").TileName(cell);
}

TEST_F(Walking, KeysAndTapsMoveThePartyAndTheCameraAndLiftTheFog) {
    Step("Right");
    EXPECT_EQ(OffCentre(), (Cell{0, 0})) << "the city holds the party";
    SetOut();
    EXPECT_EQ(FogAt({3, 0}), "mist1");
    EXPECT_EQ(FogAt({4, 0}), "mist");

    Step("Right", 2);
    // From {2, 0} the party clears the cell beside it, and the edge of the fog moves on to the
    // next.
    EXPECT_EQ(FogAt({3, 0}), "");
    EXPECT_EQ(FogAt({4, 0}), "mist1");
    EXPECT_TRUE(Sees("干粮：9"));

    // A tap walks towards the side on which it lies. The first is mostly above the middle of the
    // screen and the second mostly to its left: from {2, 0} by {2, 1} to {1, 1}.
    Play("tap 400 300\nwait 0.4\ntap 100 700\nwait 0.4");
    EXPECT_EQ(OffCentre(), (Cell{1, 1}));
    EXPECT_EQ(Camera::Main()->Center(), Maps().CurPos().ToVec2());
    // A key held for 0.8 seconds makes three steps, from y = 1 to y = 4.
    Play("key Up 0.8\nwait 0.4");
    EXPECT_EQ(OffCentre(), (Cell{1, 4}));

    SaveManager::Instance().Save(SaveManager::AUTO_SAVE_NAME);
    RestartMainGame();
    EXPECT_EQ(FogAt({3, 0}), "");
    Step("Left");
    EXPECT_EQ(OffCentre(), (Cell{0, 4}));
}

TEST_F(Walking, EveryLockMustBeReleasedAndNoneIsOwed) {
    SetOut();
    EntityManager& entities = EntityManager::Instance();
    // The locks are counted, and a release without a lock earns no credit: 0, 1, 2, 1. One is
    // still held, so the step below is refused until another release.
    for (const bool canMove : {true, false, false, true}) {
        entities.SetPlayerCanMove(canMove);
    }
    Step("Right");
    EXPECT_EQ(OffCentre(), (Cell{0, 0}));
    entities.SetPlayerCanMove(true);
    Step("Right");
    EXPECT_EQ(OffCentre(), (Cell{1, 0}));
}

TEST_F(Walking, SteppingOnTheCityBringsEverythingHome) {
    SetOut();
    Step("Right");
    Step("Left");
    AwaitArrival();
    EXPECT_TRUE(IsOpen<UICity>());
    EXPECT_FALSE(IsOpen<UIWorld>());
    EXPECT_FALSE(IsOpen<UIDragon>());
    // Ten bread were packed, one was eaten on the two steps, and the other nine went back to the
    // store.
    EXPECT_EQ(Store().GetItem(ItemIds::FOOD), BREAD - 1);
    EXPECT_EQ(Roster().GetHero(RECRUIT), RECRUITS);
}

TEST_F(Walking, AStarvedPartyWakesInTheCityWithAPrompt) {
    SetOut(1);
    Step("Right", 3);
    EXPECT_TRUE(Sees("队伍正在挨饿，剩余步数3"));
    // The fourth step goes beyond the three that the hungry party has left.
    Step("Up", 4);
    AwaitArrival();
    EXPECT_TRUE(IsOpen<UICity>());
    EXPECT_EQ(Party().Dead().at(RECRUIT), 1);
    Play("press dragonCom/negBtn");
    EXPECT_FALSE(IsOpen<UIDragon>());
}

TEST_F(Walking, AScrollTakesThePartyHomeIfThereIsOne) {
    SetOut();
    Step("Right", 2);
    Play("press returnBtn\nuntil 传送回城\npress 确认");
    EXPECT_TRUE(Sees("不足"));
    EXPECT_FALSE(Maps().Citin());

    // The window is still open after the refusal, so it has to show the new count by itself.
    Store().Add(ItemIds::RETURN_SCROLL, 2);
    EXPECT_TRUE(Sees("卷轴×2"));
    Play("press 确认");
    AwaitArrival();
    EXPECT_TRUE(IsOpen<UICity>());
    EXPECT_FALSE(Sees("传送回城"));
    EXPECT_EQ(Store().GetItem(ItemIds::RETURN_SCROLL), 1);
    EXPECT_EQ(Roster().GetHero(RECRUIT), RECRUITS);
}

TEST_F(Walking, TheReturnConfirmationSpendsAScrollOnlyWhenAccepted) {
    SetOut();
    Step("Right");
    Store().Add(ItemIds::RETURN_SCROLL, 1);
    // There is only one scroll: if declining spent it, accepting could not bring the party home.
    for (const std::string answer : {"negBtn", "posBtn"}) {
        EXPECT_FALSE(Maps().Citin());
        UIManager::Instance().PopupView<UIReturnConfirm>();
        Play("press " + answer);
        EXPECT_FALSE(IsOpen<UIReturnConfirm>());
    }
    EXPECT_TRUE(Maps().Citin());
    EXPECT_EQ(Store().GetItem(ItemIds::RETURN_SCROLL), 0);
}

TEST_F(Walking, TheRoleWindowOpensOnceItsBuildingStands) {
    SetOut();
    Play("press teamBtn\nuntil 解锁该功能");
    BuildManager::Instance().Construct(BuildingIds::ROLE);
    Play("press teamBtn");
    EXPECT_TRUE(IsOpen<UIRole>());
}

TEST_F(Walking, TheBagShowsWhatRanOutAndLeadsToTheTeam) {
    SetOut(1);
    Step("Right");
    Play("press bagBtn\nwait 0.5");
    // The only bread was eaten on the step, yet its row stays in the bag with a zero.
    EXPECT_EQ(TextOf("carryList/30006/countText"), "0");
    Play("press 查看队伍\nuntil 新兵");
    EXPECT_EQ(TextOf("teamWorldCom/hpText"), "40");
}

TEST_F(Walking, APointWaitsForAWindowThatWasOpenedDuringTheStep) {
    SetOut();
    StepOn(121);
    Play("press negBtn");
    Step("Right");
    // No wait after the key: the return window has to open while the party is still stepping back
    // onto the point. The point then opens only once Escape has closed that window.
    Play("key Left\npress returnBtn\nwait 1");
    EXPECT_FALSE(IsOpen<UIPoint>());
    Play("key Escape\nwait 0.5");
    EXPECT_TRUE(IsOpen<UIPoint>());
}

TEST_F(Walking, OnlyTheSearchMapShowsEnergy) {
    SetOut();
    EXPECT_FALSE(Sees("/180"));

    Maps().SetMap(CommonSetting::SPECIAL_MAP_ID, true, true);
    Step("Up");
    // Written into the record before the game is entered again, so that the start finds energy
    // unlocked.
    Saved().guideDic[GuideContent::EnergyUnlock] = GuideStatus::Finish;
    EnterMainGame();
    EXPECT_TRUE(Sees("开始探索"));
    EXPECT_TRUE(Sees("自动恢复已达到上限"));
    // 180 - 80 = 100. Below its cap energy recovers again, so a countdown takes the place of the
    // notice that it is full.
    ProduceManager::Instance().TrySubEnergy(80);
    EXPECT_TRUE(Sees("100/180"));
    Play("until 将在05:50后恢复1体力");
}

} // namespace
} // namespace Deepward
