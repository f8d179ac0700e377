/*
 * Loads the hero's attributes, with defaults when none are saved, and announces bought levels.
 */
#include "tower/PlayerManager.h"

#include "tower/save/SaveLoad.h"

void PlayerManager::Init() {
    SetStats(SaveLoad::Instance()->LoadPlayerAttr().value_or(HeroStats{}));
}

void PlayerManager::AddLevel(int levels) {
    BuyLevels(levels);
    AnnounceChange();
}
