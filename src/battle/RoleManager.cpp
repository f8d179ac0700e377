/*
 * Keeps the player's level, points, equipment and suits in the save, and derives from them the
 * attribute totals used in battle. Changes are written straight to Saved() and announced through
 * EventManager. The totals are a separate cache, rebuilt in Init and after a suit switch, or when
 * other code calls UpdateRoleAttributeBeforeBattle. Init first relinks the worn pieces and adds
 * missing attributes, because the totals are summed from both.
 */
#include "battle/RoleManager.h"

#include "battle/ArmamentDBHelper.h"
#include "battle/ArmamentManager.h"
#include "config/DBManager.h"
#include "config/MainRoleDBManager.h"
#include "core/CommonSetting.h"
#include "core/Counts.h"
#include "core/EventManager.h"
#include "core/save/SaveManager.h"
#include "platform/base/Log.h"
#include "world/MapManager.h"

#include <utility>

namespace Deepward {

namespace {

// Marks an empty slot in a stored suit, and is also looked up for each slot when the target suit
// was never stored.
constexpr int NO_ARMAMENT = -1;
constexpr CountInfo FULL_EXPERIENCE = {100, 100};
constexpr bool PRIMARY_THEN_SECONDARY[] = {true, false};

ArmamentSlots& Slots(bool primary) {
    return primary ? Saved().equipedArmaments : Saved().secondaryEquipedArmaments;
}

// Records serial ids and not pieces, so a stored suit is resolved through ArmamentManager again
// when it is put on.
Suit WornSuit() {
    Suit suit;
    for (const bool primary : PRIMARY_THEN_SECONDARY) {
        for (const auto& [type, piece] : Slots(primary)) {
            suit[primary][type] = piece ? piece->serialId : NO_ARMAMENT;
        }
    }
    return suit;
}

// No value means that the type's secondary slot depends on no map.
std::optional<int> SecondarySlotMap(ArmamentType type) {
    const auto& conditions = CommonSetting::SECONDARY_ARMAMENT_EQUIPMENT_MAP_CONDITION;
    return conditions.contains(type) ? std::optional(conditions.at(type)) : std::nullopt;
}

} // namespace

void RoleManager::Init() {
    FixArmament();
    UpdateData();
    UpdateRoleAttributeBeforeBattle();
}

// A loaded slot holds a copy of its piece, but must hold the store's own object.
void RoleManager::FixArmament() {
    for (const bool primary : PRIMARY_THEN_SECONDARY) {
        for (auto& [type, piece] : Slots(primary)) {
            if (piece) {
                piece = ArmamentManager::Instance().Find(piece->serialId);
            }
        }
    }
}

void RoleManager::UpdateData() {
    for (const auto& row : DB().MainRoleDB->GetAll()) {
        // try_emplace leaves points already saved as they are and gives new attributes 0. Allocate
        // relies on the entry being there, since its at() throws otherwise.
        Saved().attributes.try_emplace(static_cast<AttributeType>(row.id()), 0);
    }
}

int RoleManager::Level() const {
    return Saved().roleLevel;
}

int RoleManager::Experience() const {
    return Saved().roleExperience;
}

bool RoleManager::IsLevelMax() const {
    return !ArmamentDBHelper::HasNextRoleLevel(Level());
}

CountInfo RoleManager::ExperienceInfo() const {
    // The top level has no next requirement to look up, so this must be tested first.
    if (IsLevelMax()) {
        return FULL_EXPERIENCE;
    }
    return {Experience(), ArmamentDBHelper::GetExperienceRequired(Level())};
}

void RoleManager::AddExperience(int exp) {
    if (IsLevelMax()) {
        return;
    }
    Saved().roleExperience = Counts::Changed(Experience(), exp);
    // One gain can cover several levels, and the rest carries over: at 270 experience, with 100
    // and then 150 required, two levels are gained and 20 remains. The level is read afresh each
    // round, and the loop stops at the top level.
    while (!IsLevelMax() && Experience() >= ArmamentDBHelper::GetExperienceRequired(Level())) {
        Saved().roleExperience -= ArmamentDBHelper::GetExperienceRequired(Level());
        ++Saved().roleLevel;
        EventManager::Instance().TriggerEvent(EventEnum::OnRoleLevelUp);
    }
    EventManager::Instance().TriggerEvent(EventEnum::OnRoleExperienceChange);
}

const std::map<AttributeType, int>& RoleManager::Attributes() const {
    return Saved().attributes;
}

// The spent points are summed from the attributes each time and not stored, so the two cannot
// disagree.
CountInfo RoleManager::GetAllocationPointInfo() const {
    int spent = 0;
    for (const auto& [type, points] : Attributes()) {
        spent += points;
    }
    return {spent, ArmamentDBHelper::GetTotalAllocatablePoint(Level())};
}

int RoleManager::FreePoints() const {
    const auto [spent, total] = GetAllocationPointInfo();
    return total - spent;
}

bool RoleManager::TryAllocate(AttributeType type) {
    if (FreePoints() <= 0) {
        return false;
    }
    Allocate(type);
    return true;
}

// Does not check for free points; TryAllocate does that before calling it.
void RoleManager::Allocate(AttributeType type) {
    ++Saved().attributes.at(type);
    EventManager::Instance().TriggerEvent(EventEnum::OnAllocatablePointUse, type);
}

void RoleManager::ResetAllocatablePoints() {
    for (auto& [type, points] : Saved().attributes) {
        points = 0;
        EventManager::Instance().TriggerEvent(EventEnum::OnAllocatablePointUse, type);
    }
}

const ArmamentSlots& RoleManager::EquipedArmaments() const {
    return Slots(true);
}

const ArmamentSlots& RoleManager::SecondaryEquipedArmaments() const {
    return Slots(false);
}

ArmamentPtr RoleManager::GetSecondaryEquipedArmament(ArmamentType type) const {
    return CheckSecondaryArmamentEquipability(type) ? SecondaryEquipedArmaments().at(type)
                                                    : nullptr;
}

bool RoleManager::CheckSecondaryArmamentEquipability(ArmamentType type) const {
    const auto mapId = SecondarySlotMap(type);
    // The slot must exist for the type, and its map, if it has one, must be unlocked.
    // GetSecondaryEquipedArmament relies on the first test before its at().
    return SecondaryEquipedArmaments().contains(type) &&
           (!mapId || MapManager::Instance().HasUnlockMap(*mapId));
}

bool RoleManager::CheckSecondaryArmamentActivation(ArmamentType type) const {
    const auto mapId = SecondarySlotMap(type);
    const int curMapId = MapManager::Instance().CurMapId();
    // Looks at the current map and not at what is unlocked: with a condition of map 5, the slot
    // counts on map 5 and above but not on map 4, nor on SPECIAL_MAP_ID whatever its number.
    return !mapId || (curMapId >= *mapId && curMapId != CommonSetting::SPECIAL_MAP_ID);
}

void RoleManager::SetEquipArmament(ArmamentPtr armament, ArmamentType type, bool primary) {
    // The exchange keeps the old piece so that the event can carry both, and the slot already
    // holds the new one when listeners run.
    const ArmamentPtr previous = std::exchange(Slots(primary).at(type), armament);
    EventManager::Instance().TriggerEvent(EventEnum::OnArmamentEquipChange, previous, armament);
}

void RoleManager::PutOnOrTakeOff(const ArmamentPtr& armament) {
    const ArmamentType type = armament->Type();
    if (armament->Equiped()) {
        // The slot is found by comparing pointers, which works because FixArmament made the slots
        // hold the store's own objects. A worn piece that is not in the primary slot is taken to
        // be in the secondary one.
        SetEquipArmament(nullptr, type, GetEquipedArmament(type) == armament);
        return;
    }
    // With both slots taken, or both free, the piece goes into the primary slot and replaces what
    // is there.
    const bool onlySecondaryIsFree = CheckSecondaryArmamentEquipability(type) &&
                                     GetEquipedArmament(type) && !GetSecondaryEquipedArmament(type);
    SetEquipArmament(armament, type, !onlySecondaryIsFree);
}

const std::map<int, Suit>& RoleManager::Suits() const {
    return Saved().suits;
}

int RoleManager::CurSuit() const {
    return Saved().curSuit;
}

void RoleManager::SwitchSuit(int tarSuit) {
    if (tarSuit < 0 || tarSuit >= CommonSetting::EQUIPED_ARMAMENT_SUIT_COUNT) {
        return;
    }
    // The worn pieces are stored before the target is looked up, so switching to the current suit
    // puts the same pieces back on.
    Saved().suits[CurSuit()] = WornSuit();
    const bool suitEmpty = !Suits().contains(tarSuit);
    for (const bool primary : PRIMARY_THEN_SECONDARY) {
        for (const auto& [type, worn] : Slots(primary)) {
            const int serialId = suitEmpty ? NO_ARMAMENT : Suits().at(tarSuit).at(primary).at(type);
            SetEquipArmament(ArmamentManager::Instance().Find(serialId), type, primary);
        }
    }
    // Set after the pieces have changed, so listeners to OnArmamentEquipChange still see the old
    // suit number.
    Saved().curSuit = tarSuit;
    UpdateRoleAttributeBeforeBattle();
}

std::map<AttributeType, int> RoleManager::SumWornAttributes() const {
    std::map<AttributeType, int> sums;
    for (const bool primary : PRIMARY_THEN_SECONDARY) {
        for (const auto& [slot, piece] : Slots(primary)) {
            if (!piece) {
                continue;
            }
            const bool active = primary || CheckSecondaryArmamentActivation(piece->Type());
            for (const auto& [type, value] : piece->GetArmamentAttributes()) {
                // A secondary piece that is not active on this map still gives its non-combat
                // attributes.
                if (active || AttributePair::IsNonCombat(type)) {
                    sums[type] += value;
                }
            }
        }
    }
    return sums;
}

void RoleManager::UpdateRoleAttributeBeforeBattle() {
    std::map<AttributeType, int> totals = SumWornAttributes();
    // All is taken out of the sums here and added to the total of each MainRoleDB row below.
    const int toAll = std::exchange(totals[AttributeType::All], 0);
    for (const auto& row : DB().MainRoleDB->GetAll()) {
        int& total = totals[static_cast<AttributeType>(row.id())];
        // The factor applies to worn attributes only, as allocated points are added afterwards: 3
        // from pieces, 2 from All and a factor of 10 give 50, and an allocated value of 7 makes
        // 57.
        total = (total + toAll) * row.addtion_num();
    }
    for (const auto& [type, points] : Attributes()) {
        totals[type] += ArmamentDBHelper::GetBasicAllocatableAttributeValue(type, points, Level());
    }
    // The new totals replace the old in one step, before the event, so listeners read finished
    // values.
    totalAttributeInBattle = std::move(totals);
    EventManager::Instance().TriggerEvent(EventEnum::OnRoleAttributeUpdate);
    LogTotals();
}

void RoleManager::LogTotals() const {
    std::string raw = "玩家属性总和：\n";
    std::string actual = "玩家属性实际数值：\n";
    // Takes the attribute ids to run from 1 up to All, which is included.
    for (int id = 1; id <= static_cast<int>(AttributeType::All); ++id) {
        const auto type = static_cast<AttributeType>(id);
        const std::string name = ArmamentDBHelper::GetAttributeName(type);
        raw += fmt::format("{0}：{1}\n", name, GetRoleAttributeValue(type));
        actual += fmt::format("{0}：{1}\n", name, GetActualRoleAttributeValue(type));
    }
    Log::Info("{}", raw);
    Log::Info("{}", actual);
}

int RoleManager::GetRoleAttributeValue(AttributeType type) const {
    const auto total = totalAttributeInBattle.find(type);
    // An attribute without a total counts as 0, as all of them do after ClearData.
    return total == totalAttributeInBattle.end() ? 0 : total->second;
}

float RoleManager::GetActualRoleAttributeValue(AttributeType type) const {
    return ArmamentDBHelper::GetActualAttributeValue(type, GetRoleAttributeValue(type));
}

float RoleManager::GetHeroTypeAttackMultiplier(int heroType) const {
    // The at() throws for a hero type that the dictionary does not list.
    return GetActualRoleAttributeValue(
        ArmamentDBHelper::HERO_TYPE_ATTACK_ATTRIBUTE_DIC.at(heroType));
}

float RoleManager::GetMonsterTypeDefenceAddend(int monsterType) const {
    return GetActualRoleAttributeValue(
        ArmamentDBHelper::MONSTER_TYPE_DEFENCE_ATTRIBUTE_DIC.at(monsterType));
}

float RoleManager::GetWeaponArmorPiercingMultiplier() const {
    const ArmamentPtr weapon = GetEquipedArmament(ArmamentType::Weapon);
    // The efficiency is a percentage, so 25 gives 0.25. Only the primary weapon counts, and
    // without one the result is 0.
    return weapon ? static_cast<float>(weapon->ArmorPiercingEfficiency()) / 100.0F : 0;
}

} // namespace Deepward
