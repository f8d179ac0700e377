#pragma once

#include "battle/RoleManager.h"
#include "city/StrengthenManager.h"

/// What the player's progress adds to the heroes, named shortly for the battle's formulas.
namespace Deepward::BattleBonuses {

inline float Role(AttributeType type) {
    return RoleManager::Instance().GetActualRoleAttributeValue(type);
}

inline float Strengthen(StrengthenType type) {
    return static_cast<float>(StrengthenManager::Instance().GetValue(type));
}

} // namespace Deepward::BattleBonuses
