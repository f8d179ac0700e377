/*
 * Leads a party into battles from points on the map and checks what each way out leaves behind: a
 * win, a rest, a restart or a defeat. A test sets out from the city before it steps on a point,
 * because the point is laid beside the party. WinFloor plays a floor from its title to the end of
 * its loot, so calls must name the floors in climbing order.
 */
#include "battle/windows/UIBoss.h"
#include "city/windows/UICity.h"
#include "city/windows/UIStory.h"
#include "core/CommonSetting.h"
#include "core/save/SaveManager.h"
#include "services/GlobalData.h"
#include "ui/UIRename.h"
#include "world/WorldTest.h"
#include "world/windows/UIDragon.h"
#include "world/windows/UIWorld.h"

namespace Deepward {
namespace {

constexpr int WORLD_BOSS = 111;
constexpr int TWO_FLOOR_CAMP = 122;
constexpr int SEAL = 125;
constexpr int ARENA = 126;
constexpr int LAST_MAPS_CAMP = 361;

/// The points whose windows lead into a battle, and the ways back out of it.
class Fights : public WorldTest {
protected:
    static constexpr int CHAMPION = 10034;

    void SetUp() override {
        WorldTest::SetUp();
        Roster().Add(CHAMPION, 1);
    }

    void WinFloor(const std::string& numeral) {
        Play("until (第" + numeral + "层)\npress 战斗\nuntil 战利品");
        // A story may open once the loot shows. It is tapped away before the loot's buttons are
        // pressed.
        if (IsOpen<UIStory>()) {
            Play("until 点击任意位置继续\ntap 360 640");
        }
        Play("press allBtn\npress quitBtn");
    }
};

TEST_F(Fights, ASealIsClimbedFloorByFloorAndOpensTheNextMap) {
    SetOut(10, CHAMPION);
    StepOn(SEAL);
    Play("press 进入");
    WinFloor("一");
    EXPECT_FALSE(Maps().HasUnlockMap(2));
    WinFloor("二");
    EXPECT_TRUE(Sees("100%"));
    EXPECT_GT(Saved().roleExperience, 0);

    Play("press 传送至下一张地图");
    AwaitArrival();
    EXPECT_EQ(Maps().CurMapId(), 2);
}

TEST_F(Fights, AnArenaRestsAfterItsLastFloor) {
    SetOut(10, CHAMPION);
    StepOn(ARENA);
    Play("press 进入");
    for (const char* numeral : {"一", "二", "三"}) {
        WinFloor(numeral);
    }
    Play("press 离开");
    // Off the arena and back on, so that its window opens anew. It tells whole minutes: of a
    // thirty minute rest with some seconds gone, 29 are left.
    Step("Right");
    Step("Left");
    EXPECT_TRUE(Sees("下次攻打竞技场还需等待29分钟"));
}

TEST_F(Fights, ClosingTheGameInsideAPointRollsBackToBeforeIt) {
    SetOut(10, CHAMPION);
    StepOn(TWO_FLOOR_CAMP);
    driver.Wait(1);
    const ItemDic carried = Party().Carry();
    const int coins = Store().GetItem(ItemIds::COIN);
    Play("press 进入");
    WinFloor("一");
    // Without a gain here, the comparisons after the restart would hold even if nothing were
    // rolled back.
    ASSERT_GT(Store().GetItem(ItemIds::COIN), coins);

    RestartMainGame();
    EXPECT_EQ(Party().Carry(), carried);
    EXPECT_EQ(Store().GetItem(ItemIds::COIN), coins);
    EXPECT_EQ(Party().GetTeamMembers(), std::vector{CHAMPION});
    EXPECT_EQ(Roster().GetHero(CHAMPION), 0);
    Step("Right");
    // StepOn had brought the party to {1, 0}, so one more step shows that the restart kept it
    // there.
    EXPECT_EQ(OffCentre(), (Cell{2, 0}));
}

TEST_F(Fights, ADefeatOpensTheCityAndThePromptOnceAndTheNextPartyCanWalk) {
    SetOut();
    StepOn(LAST_MAPS_CAMP);
    Play("press 进入\npress 战斗\nuntil 全军覆没");
    AwaitArrival();
    EXPECT_EQ(Party().Dead().at(RECRUIT), 1);
    EXPECT_FALSE(IsOpen<UIWorld>());
    Play("press dragonCom/negBtn");
    EXPECT_FALSE(IsOpen<UIDragon>());

    SetOut(1, CHAMPION);
    EXPECT_FALSE(IsOpen<UICity>());
    Step("Up");
    EXPECT_EQ(OffCentre(), (Cell{0, 1}));
}

TEST_F(Fights, AWorldBossWantsAnAccountWithAName) {
    SetOut();
    GlobalData& account = GlobalData::Instance();
    const auto uid = std::exchange(account.uid, 0);
    StepOn(WORLD_BOSS);
    driver.Until(CommonSetting::STRING_UNLOGIN);

    account.uid = uid;
    // Each StepOn lays another boss one cell further right, so the party walks onto a fresh point
    // and is checked again.
    StepOn(WORLD_BOSS);
    EXPECT_TRUE(IsOpen<UIRename>());
    Play("press negBtn");

    account.roleName = "阿岚";
    StepOn(WORLD_BOSS);
    EXPECT_TRUE(IsOpen<UIBoss>());
}

} // namespace
} // namespace Deepward
