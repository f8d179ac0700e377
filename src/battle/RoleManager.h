#pragma once

#include "battle/Armament.h"
#include "core/CountInfo.h"
#include "core/I_Manager.h"
#include "core/save/SaveStruct.h"
#include "platform/base/SingletonTemplate.h"

namespace Deepward {

/// The player's character: level, allocated points, worn armaments and stored suits, and the
/// attribute totals that the battle and the settlement read. The totals change only in
/// UpdateRoleAttributeBeforeBattle, not on allocating, levelling up or equipping.
class RoleManager : public SingletonTemplate<RoleManager>, public I_Manager {
public:
    void Init() override;
    void Dispose() override { ClearData(); }
    void ClearData() { totalAttributeInBattle.clear(); }

    int Level() const;
    int Experience() const;
    bool IsLevelMax() const;
    /// The experience gathered against what the level needs; a full bar at the top level.
    CountInfo ExperienceInfo() const;
    void AddExperience(int exp);

    const std::map<AttributeType, int>& Attributes() const;
    /// The points spent against all points.
    CountInfo GetAllocationPointInfo() const;
    int FreePoints() const;
    /// False when no point is free.
    bool TryAllocate(AttributeType type);
    void Allocate(AttributeType type);
    void ResetAllocatablePoints();

    const ArmamentSlots& EquipedArmaments() const;
    const ArmamentSlots& SecondaryEquipedArmaments() const;
    ArmamentPtr GetEquipedArmament(ArmamentType type) const { return EquipedArmaments().at(type); }
    /// Null also while the slot is not open.
    ArmamentPtr GetSecondaryEquipedArmament(ArmamentType type) const;
    /// Whether the secondary slot is open.
    bool CheckSecondaryArmamentEquipability(ArmamentType type) const;
    /// Whether the secondary slot's combat attributes count on the current map.
    bool CheckSecondaryArmamentActivation(ArmamentType type) const;
    /// Null empties the slot. Fires OnArmamentEquipChange with two ArmamentPtr: the old and the
    /// new.
    void SetEquipArmament(ArmamentPtr armament, ArmamentType type, bool primary);
    /// Takes a worn piece off. Any other goes into the secondary slot when only that is free, and
    /// otherwise into the primary one.
    void PutOnOrTakeOff(const ArmamentPtr& armament);

    const std::map<int, Suit>& Suits() const;
    int CurSuit() const;
    void SwitchSuit(int tarSuit);

    void UpdateRoleAttributeBeforeBattle();
    /// In the tables' raw unit.
    int GetRoleAttributeValue(AttributeType type) const;
    float GetActualRoleAttributeValue(AttributeType type) const;
    float GetHeroTypeAttackMultiplier(int heroType) const;
    float GetMonsterTypeDefenceAddend(int monsterType) const;
    float GetWeaponArmorPiercingMultiplier() const;

private:
    void FixArmament();
    void UpdateData();
    std::map<AttributeType, int> SumWornAttributes() const;
    void LogTotals() const;

    std::map<AttributeType, int> totalAttributeInBattle;
};

} // namespace Deepward
