/*
 * Builds a floor from the template of the running mode, lays the saved state over it and then
 * places the hero. LoadMap, LoadMapSnapshot and WithTempFloor all go through Restore, and differ
 * in where the floor stands and in what follows. FlyTo wraps LoadMap for travel and adds the
 * choice of stairs.
 */
#include "tower50/Ashgrove_MapManager.h"

#include "platform/engine/Templates.h"
#include "services/BoardCells.h"
#include "services/EventManager.h"
#include "tower/board/BoardHero.h"
#include "tower/objects/Stairs.h"
#include "tower/widgets/TowerUi.h"
#include "tower50/Ashgrove_GameManager.h"
#include "tower50/Ashgrove_SoundManager.h"
#include "tower50/board/Ashgrove_TilemapManager.h"
#include "tower50/save/Ashgrove_SaveLoad.h"

#include <algorithm>
#include <fmt/core.h>

namespace {

constexpr Cell START_CELL{5, 0};
constexpr Vec2 TEMP_FLOOR_ORIGIN{2000, 2000};

/// Turns a floor fresh from its template into what the hero left behind.
Ashgrove_TilemapManager& Restore(int floorNum, const Node& floor) {
    // The grid is initialised before the saved state is laid over it. Refreshing is left to the
    // caller, and LoadMapSnapshot does without it.
    Ashgrove_TilemapManager& tilemap = *floor.GetComponent<Ashgrove_TilemapManager>();
    tilemap.Init();
    Ashgrove_SaveLoad::Instance()->LoadFloor(floorNum, floor);
    return tilemap;
}

} // namespace

std::string Ashgrove_MapManager::FloorLabel(int floorNum) {
    if (floorNum == BASEMENT) {
        return "地下室";
    }
    // Floors below the basement count upwards from the lowest: -10 gives -10 + 10 + 1 = 1, and -1
    // gives 10.
    return fmt::format("第{}层", floorNum < BASEMENT ? floorNum - LOWEST_FLOOR + 1 : floorNum);
}

std::string Ashgrove_MapManager::TemplateOf(int floorNum) const {
    const std::string base = "Prefabs_50/Floors/Floor_" + std::to_string(floorNum);
    const Ashgrove_Mode mode = Ashgrove_GameManager::Mode();
    // A variant counts only if its resource exists, so a floor without one falls through to the
    // plain template.
    if (mode == Ashgrove_Mode::Difficult && Templates::Exists("res/" + base + "_difficult")) {
        return base + "_difficult";
    }
    if (IsAncient(mode) && Templates::Exists("res/" + base + "_ancient")) {
        return base + "_ancient";
    }
    return base;
}

void Ashgrove_MapManager::LoadMap(int floorNum, Cell cell) {
    // The first load has no floor to save. Later the autosave must come before ReplaceFloor, while
    // the floor being left is still the current one.
    if (curMap()) {
        Ashgrove_SaveLoad::Instance()->SaveFile(SaveSlots::AUTOSAVE);
    }
    Restore(floorNum, ReplaceFloor(floorNum)).DoRefresh();
    maxFloorNum = std::max(maxFloorNum, floorNum);
    EventManager::Instance().TriggerEvent("OnFloorChanged");
    const bool isEntrance = floorNum == FIRST_FLOOR || floorNum == LOWEST_FLOOR;
    // On the two entrance floors a default cell means that none was given, and becomes START_CELL.
    // Elsewhere it is taken literally.
    PlaceHero("Prefabs_50/Player", isEntrance && cell == Cell{} ? START_CELL : cell);
    SoundManager::PlayBgMusic(Ashgrove_SoundManager::MusicOf(floorNum));
}

void Ashgrove_MapManager::FlyTo(int floorNum, Cell cell) {
    if (floorNum == curFloorNum()) {
        return;
    }
    // Must be read before LoadMap, which changes the current floor number.
    const bool downward = curFloorNum() > floorNum;
    LoadMap(floorNum, cell);
    if (cell == AT_STAIRS) {
        MovePlayerToStairs(downward);
    }
}

void Ashgrove_MapManager::LoadMapSnapshot(int floorNum) {
    Restore(floorNum, ReplaceSnapshot(floorNum));
}

void Ashgrove_MapManager::WithTempFloor(int floorNum,
                                        const std::function<void(Node& copy)>& work) const {
    Node& copy = TowerUi::Spawn(TemplateOf(floorNum), TEMP_FLOOR_ORIGIN);
    copy.SetName("Temp_Floor_" + std::to_string(floorNum));
    Restore(floorNum, copy).DoRefresh();
    // The copy lives only as long as this call, so `work` must not keep the reference.
    work(copy);
    copy.Destroy();
}

Ashgrove_TilemapManager& Ashgrove_MapManager::tilemapManager() const {
    return *curMap()->GetComponent<Ashgrove_TilemapManager>();
}

bool Ashgrove_MapManager::IsHeroByStairs() const {
    return std::ranges::any_of(ActiveIn<Stairs>("Stairs"), [](const Handle<Stairs>& stairs) {
        const Cell cell = Utils::XYtoGrid(stairs->GetNode().WorldPosition());
        // A distance of 1 takes in the four straight neighbours; a diagonal one, at about 1.41, is
        // too far.
        return (cell - BoardHero::Instance()->grid()).ToVec2().Length() <= 1;
    });
}
