/*
 * Moves the monster one cell straight away from the hero if that cell is free, and holds the hero
 * briefly meanwhile.
 */
#include "tower50/objects/Ashgrove_FallbackMonster.h"

#include "services/BoardCells.h"
#include "tower50/Ashgrove_GameManager.h"
#include "tower50/Ashgrove_MapManager.h"
#include "tower50/board/Ashgrove_TilemapManager.h"
#include "tower50/objects/Ashgrove_Monster.h"

namespace {

constexpr float STEP_SECONDS = 0.1F;

} // namespace

void Ashgrove_FallbackMonster::OnHeroBeside(Cell monsterCell, Cell toHero) {
    // With the monster at (5, 5) and the hero at (6, 5), `toHero` is (1, 0) and the cell behind is
    // (4, 5).
    const Cell behind = monsterCell - toHero;
    if (Ashgrove_MapManager::Instance()->tilemapManager().IsFree(behind)) {
        GetComponent<Ashgrove_Monster>()->SetPosition(Utils::GridToXY(behind));
        Ashgrove_GameManager::Instance()->HoldHeroFor(STEP_SECONDS);
    }
}
