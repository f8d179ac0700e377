/*
 * Hits an unwarded hero for MAGIC_ATK; a value of 0 or less makes the monster harmless.
 */
#include "tower50/objects/Ashgrove_MagicMonster.h"

#include "platform/engine/Element.h"
#include "tower50/rules/Ashgrove_BattleRule.h"

void Ashgrove_MagicMonster::Configure(const Element& element) {
    MAGIC_ATK = element.Int("MAGIC_ATK");
}

void Ashgrove_MagicMonster::OnHeroBeside(Cell /*monsterCell*/, Cell /*toHero*/) {
    if (MAGIC_ATK > 0 && !HeroIsWarded()) {
        // This limit lies below zero, so the hit can kill.
        Hit(MAGIC_ATK, Ashgrove_BattleRule::LEAST_HP_AFTER_MAGIC);
    }
}
