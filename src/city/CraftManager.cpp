/*
 * Decides which recipes are on offer and turns materials into items. The list is not read from the
 * save but rebuilt in Init from the table and from what the player has reached, then kept current
 * by map, building and item events. In crafts a key means that the recipe has been listed, and its
 * value whether it can still be crafted. Unique recipes are taken off the offer once their item is
 * owned.
 */
#include "city/CraftManager.h"

#include "city/BuildManager.h"
#include "city/StoreManager.h"
#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "core/Counts.h"
#include "core/EventManager.h"
#include "world/MapManager.h"

namespace Deepward {

void CraftManager::Init() {
    ClearData();
    InitConditions();
    InitCrafts();
    auto& bus = EventManager::Instance();
    bus.AddEventListener(EventEnum::OnNewMapUnlock, this, &CraftManager::OnNewMapUnlock);
    bus.AddEventListener(EventEnum::OnConstruct, this, &CraftManager::OnConstruct);
    bus.AddEventListener(EventEnum::OnNewItemGet, this, &CraftManager::OnNewItemGet);
}

void CraftManager::Dispose() {
    ClearData();
    EventManager::Instance().RemoveEventListeners(this);
}

void CraftManager::ClearData() {
    crafts.clear();
    sortedCrafts.clear();
    conditionMaps.Clear();
    conditionBuildings.Clear();
    conditionItems.Clear();
}

void CraftManager::InitConditions() {
    for (const auto& row : DB().ItemDB->GetAll()) {
        if (DB().ItemDB->Creatable(row.id())) {
            conditionMaps.Add(row.unlock_map(), row.id());
            // Conditions that name nothing need no special key, since InitCrafts tests the whole
            // table once and does not start from these indexes.
            conditionBuildings.Add(row.unlock_building(), row.id());
            conditionItems.Add(row.unlock_item(), row.id());
        }
    }
}

void CraftManager::InitCrafts() {
    for (const auto& row : DB().ItemDB->GetAll()) {
        // Passing false keeps the unlock event from going out for recipes that were open at load.
        if (DB().ItemDB->Creatable(row.id()) && CheckCondition(row.id())) {
            UnlockCraft(row.id(), false);
        }
    }
}

bool CraftManager::CheckCondition(int craftId) const {
    const auto& row = DB().ItemDB->GetRow(craftId);
    return MapManager::Instance().MeetsMapCondition(row.unlock_map()) &&
           BuildManager::Instance().MeetsBuildingCondition(row.unlock_building()) &&
           (!DB().ItemDB->IsItem(row.unlock_item()) ||
            StoreManager::Instance().Owned(row.unlock_item()));
}

bool CraftManager::TryCreatCraft(int craftId, int num) {
    if (!StoreManager::Instance().HasEnough(DB().ItemDB->GetMaterial(craftId), num)) {
        return false;
    }
    CreateCraft(craftId, num);
    return true;
}

// Spends without checking, so callers other than TryCreatCraft must check first. The reward is per
// piece and is therefore multiplied by num. Delisting a unique craft is left to OnNewItemGet.
void CraftManager::CreateCraft(int craftId, int num) {
    auto& store = StoreManager::Instance();
    store.Sub(DB().ItemDB->GetMaterial(craftId), num);
    store.Add(craftId, num);
    const auto [rewardId, rewardCount] = DB().ItemDB->GetReward(craftId);
    store.Add(rewardId, Counts::Times(rewardCount, num));
}

void CraftManager::UnlockThoseReady(const std::vector<int>& craftIds) {
    for (const int craftId : craftIds) {
        if (CheckCondition(craftId)) {
            UnlockCraft(craftId, true);
        }
    }
}

void CraftManager::UnlockCraft(int craftId, bool broadcast) {
    // This test must come before the assignment below, which creates the key. It keeps a recipe
    // that is unlocked again from taking a second place in the sorted list.
    if (!crafts.contains(craftId)) {
        AddInOrder(craftId);
    }
    crafts[craftId] = true;
    if (broadcast) {
        BroadcastCraftUnlock(craftId);
    }
    // The assignment above puts even a delisted recipe back on offer, so an owned unique one is
    // withdrawn again here. This also covers unique items already owned when Init runs.
    if (DB().ItemDB->Unique(craftId) && StoreManager::Instance().Owned(craftId)) {
        DelistCraft(craftId);
    }
}

// The recipe must have been listed before, as at() throws for an unknown id. The key stays, so the
// recipe still counts as listed.
void CraftManager::DelistCraft(int craftId) {
    crafts.at(craftId) = false;
    BroadcastCraftDelist(craftId);
}

int CraftManager::AddInOrder(int craftId) {
    return Counts::InsertInOrder(sortedCrafts, craftId, true);
}

void CraftManager::BroadcastCraftUnlock(int craftId) {
    EventManager::Instance().TriggerEvent(EventEnum::OnCraftUnlock, craftId);
}

void CraftManager::BroadcastCraftDelist(int craftId) {
    EventManager::Instance().TriggerEvent(EventEnum::OnCraftDelist, craftId);
}

void CraftManager::OnNewItemGet(int itemId) {
    // Most of the care lies in the order: Craftable uses at(), so contains must be asked first.
    // Craftable then prevents a second delist event for a recipe already withdrawn.
    if (crafts.contains(itemId) && Craftable(itemId) && DB().ItemDB->Unique(itemId)) {
        DelistCraft(itemId);
    }
    UnlockThoseReady(conditionItems.Of(itemId));
}

} // namespace Deepward
