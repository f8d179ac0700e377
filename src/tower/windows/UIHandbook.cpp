/*
 * Words the shared handbook's gain and damage for this tower; a bloodSucking power above zero
 * changes the damage's name.
 */
#include "tower/windows/UIHandbook.h"

#include "tower/objects/Monster.h"

#include <fmt/core.h>

std::string UIHandbook::GainText(const BoardMonster& monster) const {
    return fmt::format("{}金币·{}经验", monster.DROP_GOLD, monster.DROP_EXP);
}

std::string UIHandbook::DamageWord(const BoardMonster& monster) const {
    return monster.GetComponent<Monster>()->Powers().bloodSucking > 0 ? "吸血伤害" : "伤害";
}
