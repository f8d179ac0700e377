/*
 * Announces the attack on first contact, staying silent when the forecast cost is negative,
 * meaning an unwinnable fight.
 */
#include "tower/objects/SpecialAttack.h"

#include "tower/BattleManager.h"
#include "tower/objects/Monster.h"

void SpecialAttack::OnCollided() {
    if (collided) {
        return;
    }
    collided = true;
    if (BattleManager::SimpleMonsterCost(*GetComponent<Monster>(), false).cost >= 0) {
        Announce();
    }
}
