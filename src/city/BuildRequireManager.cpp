/*
 * Keeps a live set of the waiting buildings whose every cost item is in stock. Unlocking a
 * building adds it, constructing it removes it, and each item change rechecks just the buildings
 * that need that item. Three containers must agree: requires_ leads from an item to its buildings,
 * status holds a flag per building and item, and building holds those with all flags true.
 */
#include "city/BuildRequireManager.h"

#include "city/BuildManager.h"
#include "city/StoreManager.h"
#include "config/BuildingDBManager.h"
#include "config/DBManager.h"
#include "core/EventManager.h"
#include "platform/base/Log.h"

#include <algorithm>

namespace Deepward {

void BuildRequireManager::Init() {
    ClearData();
    InitRequires();
    auto& bus = EventManager::Instance();
    bus.AddEventListener(EventEnum::OnBuildingUnlock, this, &BuildRequireManager::Add);
    bus.AddEventListener(EventEnum::OnConstruct, this, &BuildRequireManager::Sub);
    bus.AddEventListener(EventEnum::OnItemChange, this, &BuildRequireManager::OnItemChange);
}

void BuildRequireManager::Dispose() {
    ClearData();
    EventManager::Instance().RemoveEventListeners(this);
}

void BuildRequireManager::ClearData() {
    requires_.clear();
    status.clear();
    building.clear();
}

void BuildRequireManager::InitRequires() {
    for (const auto& [buildingId, constructed] : BuildManager::Instance().Buildings()) {
        if (!constructed) {
            Add(buildingId);
        }
    }
}

bool BuildRequireManager::CheckRequireStatus(int buildingId) const {
    const auto flags = status.find(buildingId);
    // A building without costs gets no entry in status, so it counts as not found here.
    return flags != status.end() &&
           std::ranges::all_of(flags->second, [](const auto& flag) { return flag.second; });
}

void BuildRequireManager::Add(int buildingId) {
    for (const auto& [itemId, count] : DB().BuildingDB->GetCost(buildingId)) {
        requires_[itemId][buildingId] = count;
        status[buildingId][itemId] = StoreManager::Instance().HasEnough(itemId, count);
    }
    // The building goes straight into the set instead of through SetAffordable, so no status
    // change is broadcast for a newly added one.
    if (CheckRequireStatus(buildingId)) {
        building.insert(buildingId);
    }
}

// The entries by item go too, or a later OnItemChange would create the status of a finished
// building anew.
void BuildRequireManager::Sub(int buildingId) {
    for (const auto& [itemId, count] : DB().BuildingDB->GetCost(buildingId)) {
        requires_[itemId].erase(buildingId);
    }
    status.erase(buildingId);
    SetAffordable(buildingId, false);
}

void BuildRequireManager::OnItemChange(int itemId) {
    // The loop runs over a copy because SetAffordable broadcasts, and a listener may cause an Add
    // or Sub that alters the original. For a cost of 5 of item 1 and 3 of item 2 with just the
    // first in stock, the flags are true and false. When item 2 reaches 3, its flag turns true and
    // the building joins the set.
    for (const auto& [buildingId, count] : ItemDic(requires_[itemId])) {
        status[buildingId][itemId] = StoreManager::Instance().HasEnough(itemId, count);
        SetAffordable(buildingId, CheckRequireStatus(buildingId));
    }
}

void BuildRequireManager::SetAffordable(int buildingId, bool affordable) {
    // Both insert and erase tell whether the set really changed, so repeated item changes with the
    // same outcome send no event.
    const bool changed =
        affordable ? building.insert(buildingId).second : building.erase(buildingId) > 0;
    if (changed) {
        BroadcastBuildingRequireStatusChange(buildingId);
    }
}

void BuildRequireManager::BroadcastBuildingRequireStatusChange(int buildingId) {
    EventManager::Instance().TriggerEvent(EventEnum::OnBuildingRequireStatusChange, buildingId);
    Log::Info("{}", DB().BuildingDB->GetName(buildingId));
    Log::Info("{}", ValidCount());
}

} // namespace Deepward
