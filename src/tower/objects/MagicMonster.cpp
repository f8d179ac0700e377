/*
 * Reads the spell's fixed damage from the map element and shows it when the attack is announced.
 */
#include "tower/objects/MagicMonster.h"

#include "platform/engine/Element.h"
#include "tower/widgets/TowerUi.h"

void MagicMonster::Configure(const Element& element) {
    MAGIC_ATK = element.Int("MAGIC_ATK");
}

void MagicMonster::Announce() const {
    TowerUi::Tip("受到魔法攻击，生命减少 " + std::to_string(MAGIC_ATK));
}
