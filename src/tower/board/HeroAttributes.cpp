/*
 * Stores new attribute values before firing the change event, so that listeners read the updated
 * numbers.
 */
#include "tower/board/HeroAttributes.h"

#include "services/EventManager.h"
#include "tower/board/StoryBridge.h"
#include "tower/board/TowerGame.h"

#include <algorithm>

void HeroAttributes::SubHp(int n, int least) {
    // With HP 30, n 50 and least 1, the change is 1 - 30 = -29, which leaves HP at 1.
    Change(HP, std::max(HP - n, least) - HP);
}

void HeroAttributes::SubGold(int n) {
    Change(GOLD, -std::min(n, GOLD));
}

void HeroAttributes::SetStats(const HeroStats& stats) {
    static_cast<HeroStats&>(*this) = stats;
    AnnounceChange();
}

void HeroAttributes::AnnounceChange() {
    EventManager::Instance().TriggerEvent("OnPlayerAttributeChanged");
}

void HeroAttributes::Defeat(const Node& monster) const {
    if (!StoryBridge::Instance()->Show(monster.Name() + "_WIN")) {
        TowerGame::Instance()->GameOver();
    }
}

void HeroAttributes::Change(int& attribute, int by) {
    attribute += by;
    AnnounceChange();
}
