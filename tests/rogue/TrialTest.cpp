/*
 * Supplies the shared steps of the trial tests: writing a run into the save, and clicking and
 * waiting through one. PrepareRunBefore belongs before the main game is entered, ResumeRun after
 * it.
 */
#include "rogue/TrialTest.h"

#include "battle/windows/UIBattle.h"
#include "city/StoreManager.h"
#include "config/DBManager.h"
#include "config/ItemIds.h"
#include "platform/engine/Camera.h"
#include "rogue/Explore_rougeManager.h"
#include "rogue/GlobalInfo.h"
#include "rogue/TrialRun.h"
#include "support/game/IsOpen.h"
#include "ui/UIDark.h"

#include <algorithm>

namespace Deepward {
namespace {

// Goes back from the goal to a room without a predecessor and passes rooms on the return, lowest
// first. For a way A, B, goal it passes A, then B, and leaves the goal open.
void PassOnTheWayTo(const TrialMap& map, const TrialRoom& goal) {
    for (const TrialRoom& room : map.Rooms()) {
        if (room.left == goal.value || room.right == goal.value) {
            PassOnTheWayTo(map, room);
            TrialRun::Pass(map, room);
            return;
        }
    }
}

} // namespace

void TrialTest::SetUp() {
    MainGameTest::SetUp();
    Saved().guideDic[GuideContent::RogueBtnUnlock] = GuideStatus::Executing;
}

Explore_rougeManager& TrialTest::Run() {
    return Explore_rougeManager::Instance();
}

int TrialTest::Coins() {
    return StoreManager::Instance().GetItem(ItemIds::COIN);
}

TrialRoom TrialTest::PrepareRunBefore(RoomType kind) {
    DBManager::Instance().Init();
    Run().Init();
    Run().iSeed = SEED;
    Run().isPassLevel = false;
    const TrialMap map = TrialRun::LoadMap();
    // The map made with SEED must have a room of this kind, as the result is used unchecked.
    const TrialRoom& room = *std::ranges::find(map.Rooms(), kind, &TrialRoom::roomType);
    PassOnTheWayTo(map, room);
    return room;
}

void TrialTest::StartRun() {
    Play("press rogueBtn\npress startBtn");
    AwaitMap();
}

void TrialTest::ResumeRun() {
    Play("press rogueBtn");
    AwaitMap();
}

void TrialTest::Enter(const TrialRoom& room) {
    Play("press Room_" + std::to_string(room.value));
}

void TrialTest::AwaitFight() {
    // Without waiting for the window to open, the next wait would succeed before the fight had
    // begun.
    ASSERT_TRUE(driver.WaitFor(IsOpen<UIBattle>, 5));
    ASSERT_TRUE(driver.WaitFor([] { return !IsOpen<UIBattle>() && !IsOpen<UIDark>(); }, 300));
}

void TrialTest::AwaitMap() {
    Vec2 view;
    const auto isAtRest = [&view] {
        // Compares with the centre seen at the previous check, and runs first so that view is
        // renewed at each check.
        const bool isStill =
            std::exchange(view, Camera::Main()->Center()) == Camera::Main()->Center();
        return isStill && GlobalInfo::Instance().canSlide && !IsOpen<UIDark>();
    };
    driver.RunFrames(1);
    ASSERT_TRUE(driver.WaitFor(isAtRest, 10)) << ScreenText();
}

void TrialTest::LeaveEndPanel() {
    Play("until 试炼结束\nwait 2\npress EndPanel/exitBtn");
    EXPECT_TRUE(Sees("商城"));
}

} // namespace Deepward
