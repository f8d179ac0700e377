/*
 * Owns the floor being played and an optional preview, both spawned from templates by floor
 * number. Replacing a floor destroys the old node before the new one is made, and the hero is then
 * placed as a child of the new floor. Grid and monster lookups go through the current floor and
 * cope with there being none.
 */
#include "tower/board/FloorKeeper.h"

#include "platform/base/Log.h"
#include "platform/engine/Templates.h"
#include "services/BoardCells.h"
#include "tower/board/BoardGrid.h"
#include "tower/board/BoardHero.h"
#include "tower/board/BoardMonster.h"
#include "tower/widgets/TowerUi.h"

#include <utility>

Handle<Node> FloorKeeper::Find(const std::string& path) const {
    // Without a floor the answer is null, the same as for a path that is not found.
    return curMap_ ? curMap_->Find(path) : nullptr;
}

bool FloorKeeper::HasFloor(int floorNum) const {
    return Templates::Exists("res/" + TemplateOf(floorNum));
}

std::vector<Handle<BoardMonster>> FloorKeeper::ActiveMonsters() const {
    return ActiveIn<BoardMonster>("Monsters");
}

void FloorKeeper::ShowMonsterCost() const {
    for (const Handle<BoardMonster>& monster : ActiveMonsters()) {
        // Forecasts depend on the hero's present values, so labels need this call again after
        // those change.
        const Forecast forecast = monster->Predict(true);
        monster->UpdateMonsterCost(forecast.cost, forecast.nextATK);
    }
}

Handle<BoardGrid> FloorKeeper::CurrentGrid() {
    // Static and usable before a keeper or a floor exists; callers then get null.
    const Handle<Node> floor = Instance() ? Instance()->curMap_ : nullptr;
    return floor ? floor->GetComponent<BoardGrid>() : nullptr;
}

void FloorKeeper::RefreshGrid() {
    if (const Handle<BoardGrid> grid = CurrentGrid()) {
        grid->Refresh();
    }
}

Node& FloorKeeper::ReplaceFloor(int floorNum) {
    // Clears the member before destroying, so curMap_ does not refer to the old floor while the
    // new one is spawned.
    if (const Handle<Node> left = std::exchange(curMap_, nullptr)) {
        left->Destroy();
    }
    curFloorNum_ = floorNum;
    curMap_ = TowerUi::Spawn(TemplateOf(floorNum), Board::FLOOR_ORIGIN);
    curMap_->SetName("Floor_" + std::to_string(floorNum));
    return *curMap_;
}

Node& FloorKeeper::ReplaceSnapshot(int floorNum) {
    CloseMapSnapshot();
    // Spawned far from FLOOR_ORIGIN, so the preview never overlaps the floor being played.
    snapshotMap = TowerUi::Spawn(TemplateOf(floorNum), Board::PREVIEW_ORIGIN);
    snapshotMap->SetName("Snapshoot_Floor_" + std::to_string(floorNum));
    return *snapshotMap;
}

void FloorKeeper::CloseMapSnapshot() {
    if (snapshotMap) {
        snapshotMap->Destroy();
    }
}

void FloorKeeper::PlaceHero(const std::string& templatePath, Cell cell) const {
    // As a child of curMap_ the hero goes when that floor is destroyed, so he has to be placed
    // again after each ReplaceFloor.
    TowerUi::Spawn(templatePath, Utils::GridToXY(cell), curMap_).SetName("Player");
}

void FloorKeeper::MovePlayerToStairs(bool upStairs) const {
    // A floor without the wanted stairs leaves the hero where he is.
    if (const Handle<Node> stairs = Find(upStairs ? "Stairs/StairsUp" : "Stairs/StairsDown")) {
        Log::Info("{}", stairs->Name());
        BoardHero::Instance()->SetPosition(stairs->WorldPosition());
    }
}
