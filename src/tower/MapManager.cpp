/*
 * Swaps the current floor for another, restores its saved state, places the hero and records how
 * high he has come. FlyTo builds on LoadMap, while a snapshot gets the saved state only, without
 * the hero, event or music steps.
 */
#include "tower/MapManager.h"

#include "platform/base/Log.h"
#include "services/EventManager.h"
#include "services/StatSDK.h"
#include "tower/GameManager.h"
#include "tower/SoundManager.h"
#include "tower/TilemapManager.h"
#include "tower/objects/Monster.h"
#include "tower/save/SaveLoad.h"

namespace {

constexpr Cell START_CELL{5, 0};

} // namespace

std::string MapManager::TemplateOf(int floorNum) const {
    return "Prefabs/Floors/Floor_" + std::to_string(floorNum);
}

// Labels differ from numbers near the top: 23 and 24 both read 23, and 25 reads 24.
std::string MapManager::FloorLabel(int floorNum) {
    if (floorNum == BASEMENT) {
        return "地下室";
    }
    // Floors 23 and 24 are two wings of one storey.
    return fmt::format("第{}层", floorNum == 24 || floorNum == TOP_FLOOR ? floorNum - 1 : floorNum);
}

void MapManager::LoadMap(int floorNum, Cell cell) {
    // The old floor is saved while it still stands; on the first load there is none, so no
    // autosave is made.
    if (curMap()) {
        SaveLoad::Instance()->SaveFile(SaveSlots::AUTOSAVE);
    }
    const Node& floor = ReplaceFloor(floorNum);
    // The saved state goes on before Init refreshes the grid, so that the grid matches the
    // restored floor.
    SaveLoad::Instance()->LoadFloor(floorNum, floor);
    TilemapManager& tilemapManager = *floor.GetComponent<TilemapManager>();
    tilemapManager.Init();
    NoteProgress(floorNum);
    EventManager::Instance().TriggerEvent("OnFloorChanged");
    PlaceHero("Prefabs/Player", floorNum == 0 && cell == Cell{} ? START_CELL : cell);
    if (hasShowMonsterCost) {
        ShowMonsterCost();
    }
    if (!tilemapManager.BGM.empty()) {
        SoundManager::PlayBgMusic(tilemapManager.BGM);
    }
}

void MapManager::NoteProgress(int floorNum) {
    if (maxFloorNum < floorNum) {
        maxFloorNum = floorNum;
        StatSDK::Instance().OnMissionBegin(curMap()->Name());
        StatSDK::Instance().OnMissionCompleted(curMap()->Name());
    }
}

void MapManager::FlyTo(int floorNum) {
    if (floorNum == curFloorNum()) {
        return;
    }
    // Worked out before LoadMap changes the current floor. From 10 to 7 it is true, from 7 to 10
    // false.
    const bool upStairs = curFloorNum() >= floorNum;
    Log::Info("FlyTo {}, upStairs: {}", floorNum, upStairs);
    LoadMap(floorNum, {});
    MovePlayerToStairs(upStairs);
}

void MapManager::LoadMapSnapshot(int floorNum) {
    SaveLoad::Instance()->LoadFloor(floorNum, ReplaceSnapshot(floorNum));
}

std::vector<Handle<Monster>> MapManager::GetAllMonsters() const {
    return ActiveIn<Monster>("Monsters");
}

void MapManager::RefreshMonsterAttr() const {
    if (GameManager::DIFFICULT == "magic") {
        ReFreshSpecialMonsters();
    }
}

void MapManager::ReFreshSpecialMonsters() const {
    for (const Handle<Monster>& monster : GetAllMonsters()) {
        monster->ReFreshMonsterProperty();
    }
}
