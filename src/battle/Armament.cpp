/*
 * Derives the properties of a piece from its saved ids and levels through the table helpers, so a
 * changed table also changes existing pieces.
 */
#include "battle/Armament.h"

#include "battle/ArmamentDBHelper.h"
#include "battle/RoleManager.h"

namespace Deepward {

ArmamentType Armament::Type() const {
    return ArmamentDBHelper::GetArmamentType(blueprintId, quality);
}

AttributePair Armament::PrimaryAttribute() const {
    return ArmamentDBHelper::GetPrimaryEntity(blueprintId, quality, strengthenLevel);
}

int Armament::ArmorPiercingEfficiency() const {
    return ArmamentDBHelper::GetArmorPiercingEfficiency(*this);
}

// Strictly below: with a limit of 5, level 4 may still rise and level 5 may not.
bool Armament::CanStrengthen() const {
    return strengthenLevel < ArmamentDBHelper::GetArmamentStrengthenLevelLimit(*this);
}

bool Armament::CanIdentify() const {
    return identifyLevel < ArmamentDBHelper::GetArmamentIdentifyLevelLimit(*this);
}

bool Armament::Equiped() const {
    const auto& role = RoleManager::Instance();
    // Compares addresses, so a copy with equal fields does not count as worn. Both slots of the
    // type are checked.
    return role.GetEquipedArmament(Type()).get() == this ||
           role.GetSecondaryEquipedArmament(Type()).get() == this;
}

std::map<AttributeType, int> Armament::GetArmamentAttributes() const {
    const AttributePair primary = PrimaryAttribute();
    std::map<AttributeType, int> sums = {{primary.type, primary.value}};
    // Adds instead of assigning, because the types may coincide: primary 10 and secondary 5 of one
    // type give 15.
    sums[secondaryAttribute.type] += secondaryAttribute.value;
    for (const auto& [type, value] : otherAttributes) {
        sums[type] += value;
    }
    return sums;
}

} // namespace Deepward
