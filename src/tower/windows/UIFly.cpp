/*
 * Opens the floor list, saving first, and passes labels and flights on to MapManager.
 */
#include "tower/windows/UIFly.h"

#include "tower/MapManager.h"
#include "tower/save/SaveLoad.h"

namespace {

constexpr int COLUMNS = 8;

} // namespace

void UIFly::Start() {
    SaveLoad::Instance()->SaveAll();
    // Floors 0 to 21 make 22 buttons, in rows of 8, 8 and 6.
    ListFloors(0, SEALED_FLOOR, COLUMNS);
}

std::string UIFly::RefusalOf(int floorNum) const {
    return floorNum == SEALED_FLOOR ? "该楼层不可飞行" : "";
}

std::string UIFly::LabelOf(int floorNum) const {
    return MapManager::FloorLabel(floorNum);
}

void UIFly::FlyTo(int floorNum) const {
    MapManager::Instance()->FlyTo(floorNum);
}
