/*
 * Tracks the level of each outside facility and derives limits such as carry and workers from it.
 * Levels are not read from a save of their own: Init starts each type at 1 and raises it by the
 * items owned and buildings standing. Afterwards new items and finished buildings both arrive at
 * TryUpdateLevel, which finds the levels that the id unlocks. InitConditions must run before the
 * levels are raised, as it fills both the starting levels and that lookup.
 */
#include "city/OutsideManager.h"

#include "battle/RoleManager.h"
#include "city/BuildManager.h"
#include "city/StoreManager.h"
#include "config/DBManager.h"
#include "config/OutsideDBManager.h"
#include "core/EventManager.h"
#include "services/StatSDK.h"

namespace Deepward {

namespace {

int RoleBonus(AttributeType type) {
    // The cast drops any fraction, so a bonus of 2.9 counts as 2.
    return static_cast<int>(RoleManager::Instance().GetActualRoleAttributeValue(type));
}

void ReportLevel(OutsideType type, int level) {
    static const std::map<OutsideType, std::string> PREFIXES = {{OutsideType::Worker, "DW_house_"},
                                                                {OutsideType::Carry, "DW_bag_"},
                                                                {OutsideType::Team, "DW_car_"}};
    // Types without a prefix are not reported. The number sent is one below the level, so reaching
    // Worker level 2 sends DW_house_1.
    if (const auto prefix = PREFIXES.find(type); prefix != PREFIXES.end()) {
        StatSDK::Instance().Event(prefix->second + std::to_string(level - 1));
    }
}

} // namespace

void OutsideManager::Init() {
    ClearData();
    InitConditions();
    for (const auto& [id, levels] : conditions) {
        // Item and building ids share one map and each id is put to both managers, so the two
        // kinds must not use the same numbers. The same holds for TryUpdateLevel, which serves
        // both events.
        if (StoreManager::Instance().Owned(id) || BuildManager::Instance().HasConstructed(id)) {
            for (const auto& [type, level] : levels) {
                // Levels regained at load are neither broadcast nor reported.
                UpdateLevel(type, level, false);
            }
        }
    }
    auto& bus = EventManager::Instance();
    bus.AddEventListener(EventEnum::OnNewItemGet, this, &OutsideManager::TryUpdateLevel);
    bus.AddEventListener(EventEnum::OnConstruct, this, &OutsideManager::TryUpdateLevel);
}

void OutsideManager::Dispose() {
    ClearData();
    EventManager::Instance().RemoveEventListeners(this);
}

void OutsideManager::ClearData() {
    conditionTypes.clear();
    conditions.clear();
    curLevel.clear();
}

void OutsideManager::InitConditions() {
    // The loop counts through the enum, so the values from Team to MagicBag must stay consecutive,
    // and each type needs a row for level 2. That row decides whether the whole type is unlocked
    // by items or by buildings, since level 1 is given from the start.
    for (int id = static_cast<int>(OutsideType::Team);
         id <= static_cast<int>(OutsideType::MagicBag); ++id) {
        const auto type = static_cast<OutsideType>(id);
        const bool byItem = DB().OutsideDB->GetRow(type, 2).unlock_item() > 0;
        conditionTypes[type] = byItem ? ConditionType::Item : ConditionType::Building;
        curLevel[type] = 1;
    }
    for (const auto& row : DB().OutsideDB->GetAll()) {
        const auto type = static_cast<OutsideType>(row.id());
        // The lookup relies on the loop above; at() throws for a row whose type lies outside that
        // range.
        const bool byItem = conditionTypes.at(type) == ConditionType::Item;
        const int unlockId = byItem ? row.unlock_item() : row.unlock_build();
        // A row without an unlocking id is left out, as no event could reach it.
        if (unlockId > 0) {
            conditions[unlockId][type] = row.LEVEL();
        }
    }
}

int OutsideManager::GetOpenMax(OutsideType type) const {
    return DB().OutsideDB->GetRow(type, GetCurLevel(type)).open_max();
}

bool OutsideManager::IsLevelMax(OutsideType type) const {
    // The highest level is not stored but found by the absence of a next row: with rows up to 5,
    // level 5 asks for 6 and gets null.
    return DB().OutsideDB->GetOneRow(type, GetCurLevel(type) + 1) == nullptr;
}

int OutsideManager::GetCarryLimit() const {
    // The role's bonus is read at each call, so a change to it takes effect without an event here.
    return GetOpenMax(OutsideType::Carry) + RoleBonus(AttributeType::CarryLimitAddend);
}

int OutsideManager::GetWorker() const {
    return GetOpenMax(OutsideType::Worker) + RoleBonus(AttributeType::WorkerAddend);
}

int OutsideManager::GetImmulateCoin() const {
    return GetOpenMax(OutsideType::Immulate) + RoleBonus(AttributeType::ImmulateCoinAddend);
}

void OutsideManager::TryUpdateLevel(int id) {
    if (const auto unlocked = conditions.find(id); unlocked != conditions.end()) {
        for (const auto& [type, level] : unlocked->second) {
            UpdateLevel(type, level, true);
        }
    }
}

void OutsideManager::UpdateLevel(OutsideType type, int newLevel, bool broadcast) {
    // Levels only rise, so the order in which ids arrive does not matter. If the id for level 4
    // comes while the type is at 2, it jumps to 4, and the id for level 3 later changes nothing.
    if (GetCurLevel(type) >= newLevel) {
        return;
    }
    // The level is set before the broadcast so that listeners who ask for a limit get the new one.
    curLevel[type] = newLevel;
    if (broadcast) {
        BroadcastOutsideLevelUp(type);
        ReportLevel(type, newLevel);
    }
}

void OutsideManager::BroadcastOutsideLevelUp(OutsideType type) {
    EventManager::Instance().TriggerEvent(EventEnum::OnOutsideLevelUp, type);
}

} // namespace Deepward
