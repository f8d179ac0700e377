/*
 * Reads the drain percentage from the map element and, when SpecialAttack lets the announcement
 * through, reports the life lost both to the player and to listeners of OnBloodSucking.
 */
#include "tower/objects/BloodSuckingMonster.h"

#include "platform/engine/Element.h"
#include "services/EventManager.h"
#include "tower/PlayerManager.h"
#include "tower/rules/BattleRule.h"
#include "tower/widgets/TowerUi.h"

void BloodSuckingMonster::Configure(const Element& element) {
    BloodSucking = element.Int("BloodSucking");
}

void BloodSuckingMonster::Announce() const {
    // The share is taken from the hero's present life: 25 percent of 1000 gives 250.
    const int amount =
        BattleRule::SpecialCost({.bloodSucking = BloodSucking}, PlayerManager::Instance()->HP);
    TowerUi::Tip("受到吸血效果，生命减少 " + std::to_string(amount));
    EventManager::Instance().TriggerEvent("OnBloodSucking", amount);
}
