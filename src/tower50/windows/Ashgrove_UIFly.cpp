/*
 * Sets up floor flight for this tower: it captures the current floor, lists the floors, supplies
 * their labels and refusals, and passes the chosen floor to the map manager.
 */
#include "tower50/windows/Ashgrove_UIFly.h"

#include "tower50/Ashgrove_MapManager.h"
#include "tower50/save/Ashgrove_SaveLoad.h"

namespace {

constexpr int COLUMNS = 10;
// FlyTo sets the hero down at stairs, so this floor is refused as a target.
constexpr int FLOOR_WITHOUT_STAIRS = 44;

} // namespace

void Ashgrove_UIFly::Start() {
    // So that the preview of this floor shows it as it is now.
    const FloorKeeper& map = *FloorKeeper::Instance();
    Ashgrove_SaveLoad::Instance()->SaveFloor(map.curFloorNum(), *map.curMap());
    Bind("snapshotButton", {this, &Ashgrove_UIFly::OnSnapClick});
    ListFloors(Ashgrove_MapManager::FIRST_FLOOR, Ashgrove_MapManager::TOP_FLOOR, COLUMNS);
}

// An empty text stands for no objection.
std::string Ashgrove_UIFly::RefusalOf(int floorNum) const {
    if (floorNum == FLOOR_WITHOUT_STAIRS) {
        return "异空间，不可飞行";
    }
    return floorNum == Ashgrove_MapManager::TOP_FLOOR ? "晶阁顶层不可飞行" : "";
}

std::string Ashgrove_UIFly::LabelOf(int floorNum) const {
    return Ashgrove_MapManager::FloorLabel(floorNum);
}

void Ashgrove_UIFly::FlyTo(int floorNum) const {
    Ashgrove_MapManager::Instance()->FlyTo(floorNum, Ashgrove_MapManager::AT_STAIRS);
}
