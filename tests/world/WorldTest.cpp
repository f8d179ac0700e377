/*
 * Builds the known start that the world tests share and the moves they are made of. SetUp must run
 * before the rest, and SetOut goes through BeginPacking, which unlocks the button it presses.
 */
#include "world/WorldTest.h"

#include "core/GuideManager.h"
#include "world/scene/GridMapManager.h"

namespace Deepward {

void WorldTest::SetUp() {
    MainGameTest::SetUp();
    EnterMainGame();
    MapData& map = Maps().CurMap();
    // Read first, because the next line replaces the map and its points.
    const int city = map.points.at(map.CenterPoint());
    map = {map.Size(), map.terrain, {{map.CenterPoint(), city}}, true};
    Store().Add(ItemIds::FOOD, BREAD - Store().GetItem(ItemIds::FOOD));
    Roster().Add(RECRUIT, RECRUITS);
}

void WorldTest::BeginPacking() {
    GuideManager::Instance().ExecuteGuide(GuideContent::BarBtnUnlock);
    Play("press barBtn\nwait 0.5");
}

void WorldTest::SetOut(int bread, int heroId) {
    BeginPacking();
    for (int packed = 0; packed < bread; ++packed) {
        Play("press storeList/30006");
    }
    Play(fmt::format("press nextBtn\npress heroList/{}\npress startBtn", heroId));
    AwaitArrival();
}

void WorldTest::Step(const std::string& key, int times) {
    for (int step = 0; step < times; ++step) {
        Play("key " + key + "\nwait 0.6");
    }
}

void WorldTest::StepOn(int pointId, PointStatus status) {
    // Counted from where the party stands now, so repeated calls lay their points further and
    // further right.
    const Cell cell = Maps().CurPos() + Cell{1, 0};
    Maps().CurMap().points[cell] = pointId;
    Maps().CurMap().pointStatus[cell] = status;
    GridMapManager::Instance().LoadMap();
    Step("Right");
}

} // namespace Deepward
