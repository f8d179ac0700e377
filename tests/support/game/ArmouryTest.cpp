/*
 * Finishes every guide in the record, then sets up battles by cutting the map down to the city and
 * one point beside it.
 */
#include "support/game/ArmouryTest.h"

#include "battle/windows/UIBattle.h"
#include "config/ItemIds.h"
#include "core/GuideManager.h"
#include "core/save/SaveManager.h"
#include "ui/UIDark.h"

namespace Deepward {

void ArmouryTest::SetUp() {
    MainGameTest::SetUp();
    EnterMainGame();
    // Walks a copy, so that changes to the record by the guides cannot disturb the loop.
    for (const auto& [guide, status] : OrderedMap<GuideContent, GuideStatus>(Saved().guideDic)) {
        GuideManager::Instance().ExecuteGuide(guide);
        GuideManager::Instance().FinishGuide(guide);
    }
}

void ArmouryTest::MarchTo(int pointId, const ItemDic& heroes) {
    MapData& map = Maps().CurMap();
    const Cell city = map.CenterPoint();
    map = {map.Size(), map.terrain, {{city, map.points.at(city)}}, true};
    map.points[city + Cell{2, 0}] = pointId;
    map.pointStatus[city + Cell{2, 0}] = PointStatus::Default;
    // The party waits at city + 1 and the point is at city + 2, so one step right reaches it.
    Maps().MoveTo(city + Cell{1, 0});
    Party().SetData(ExploreDataType::Team, heroes);
    Party().AddCarry(ItemIds::FOOD, BREAD);
    EnterMainGame();
    Play("key Right\nwait 0.8");
}

void ArmouryTest::AwaitBattleEnd() {
    ASSERT_TRUE(driver.WaitFor([] { return !IsOpen<UIBattle>() && !IsOpen<UIDark>(); }, 150))
        << ScreenText();
}

} // namespace Deepward
