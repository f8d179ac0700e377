/*
 * Raises the saved levels of the strengthen types, paid for with one shared material, and tracks
 * which next levels can be paid. Init fills in missing levels, works out the flags and then
 * listens for item changes; after that, upgrades and changes of the material both lead to
 * RefreshNeedStatus. The levels live in the save, while the flags and their count are rebuilt by
 * Init.
 */
#include "city/StrengthenManager.h"

#include "city/StoreManager.h"
#include "config/DBManager.h"
#include "config/ItemIds.h"
#include "config/StrengthenDBManager.h"
#include "core/EventManager.h"
#include "core/save/SaveManager.h"

namespace Deepward {

void StrengthenManager::Init() {
    ClearData();
    UpdateData();
    InitNeedDic();
    EventManager::Instance().AddEventListener(EventEnum::OnItemChange, this,
                                              &StrengthenManager::OnItemChange);
}

void StrengthenManager::Dispose() {
    ClearData();
    EventManager::Instance().RemoveEventListeners(this);
}

void StrengthenManager::ClearData() {
    needStatusDic.clear();
    needEnoughNum = 0;
}

void StrengthenManager::UpdateData() {
    for (const StrengthenType type : TYPES) {
        // try_emplace leaves a saved level alone and adds level 0 for a type the save lacks, so
        // later at() calls find an entry.
        Saved().strengthenDic.try_emplace(type, 0);
    }
}

void StrengthenManager::InitNeedDic() {
    for (const StrengthenType type : TYPES) {
        // The flag must exist first, for RefreshNeedStatus reads it with at(); false agrees with
        // the count of 0.
        needStatusDic[type] = false;
        RefreshNeedStatus(type);
    }
}

const std::map<StrengthenType, int>& StrengthenManager::StrengthenDic() const {
    return Saved().strengthenDic;
}

bool StrengthenManager::IsLevelMax(StrengthenType type) const {
    return DB().StrengthenDB->GetOneRow(type, GetCurLevel(type) + 1) == nullptr;
}

int StrengthenManager::GetValue(StrengthenType type) const {
    return DB().StrengthenDB->GetStrenthenValue(type, GetCurLevel(type));
}

int StrengthenManager::NextLevelCost(StrengthenType type) const {
    return DB().StrengthenDB->GetNeed(type, GetCurLevel(type) + 1);
}

bool StrengthenManager::CanUpgrade(StrengthenType type) const {
    // The level check comes first because the top level has no next row to take a cost from.
    return !IsLevelMax(type) &&
           StoreManager::Instance().HasEnough(ItemIds::STRENGTHEN_MATERIAL, NextLevelCost(type));
}

bool StrengthenManager::TryUpgrade(StrengthenType type) {
    if (!CanUpgrade(type)) {
        return false;
    }
    Upgrade(type);
    return true;
}

void StrengthenManager::Upgrade(StrengthenType type) {
    // The price is read before the level rises, since NextLevelCost looks one level ahead: from
    // level 2 the cost of level 3 is paid, and the refresh below then judges level 4.
    StoreManager::Instance().Sub(ItemIds::STRENGTHEN_MATERIAL, NextLevelCost(type));
    ++Saved().strengthenDic.at(type);
    RefreshNeedStatus(type);
    BroadcastStrengthenUpgrade(type);
}

void StrengthenManager::RefreshNeedStatus(StrengthenType type) {
    const bool enough = CanUpgrade(type);
    // Only a change of the flag moves the count, so needEnoughNum stays equal to the number of
    // true flags: false to true adds 1, and a repeat of the same answer adds nothing.
    if (enough != IsNeedEnough(type)) {
        needStatusDic[type] = enough;
        needEnoughNum += enough ? 1 : -1;
        BroadcastNeedStatusChange(type);
    }
}

void StrengthenManager::BroadcastNeedStatusChange(StrengthenType type) {
    EventManager::Instance().TriggerEvent(EventEnum::OnStrengthenNeedStatusChange, type);
}

void StrengthenManager::BroadcastStrengthenUpgrade(StrengthenType type) {
    EventManager::Instance().TriggerEvent(EventEnum::OnStrengthenUpgrade, type);
}

void StrengthenManager::OnItemChange(int itemId) {
    if (itemId == ItemIds::STRENGTHEN_MATERIAL) {
        for (const StrengthenType type : TYPES) {
            RefreshNeedStatus(type);
        }
    }
}

} // namespace Deepward
