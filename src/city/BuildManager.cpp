/*
 * Keeps the saved map of unlocked buildings, where a key means unlocked and its value tells
 * whether the building stands, and works out how far the chain of houses has come. Init files each
 * table row under the map, point and building it waits for, so that a later event rechecks just
 * the rows filed under its id. TryConstruct leads to Construct, which pays, marks the building,
 * moves the house chain on and broadcasts OnConstruct. This manager listens to that same event,
 * and so one finished building unlocks those that wait for it.
 */
#include "city/BuildManager.h"

#include "city/StoreManager.h"
#include "config/BuildingDBManager.h"
#include "config/BuildingIds.h"
#include "config/DBManager.h"
#include "core/CheatManager.h"
#include "core/Counts.h"
#include "core/EventManager.h"
#include "core/save/SaveManager.h"
#include "platform/base/Log.h"
#include "world/MapManager.h"

namespace Deepward {

namespace {

// The check in TryConstruct and the payment in Construct both take the cost from here, so
// FreeConstruct empties both alike.
ItemDic CostOf(int buildingId) {
    return CheatManager::Instance().FreeConstruct() ? ItemDic()
                                                    : DB().BuildingDB->GetCost(buildingId);
}

std::string Describe(HouseInfo house) {
    return fmt::format("({}, {})", house.buildingId, house.level);
}

} // namespace

void BuildManager::Init() {
    ClearData();
    // The order matters: the later steps look up the condition indexes, and UpdateBuildings adds
    // what it unlocks to sortedBuildings itself. If InitSortedBuildings ran after it, those
    // buildings would be inserted a second time.
    InitConditions();
    InitSortedBuildings();
    UpdateBuildings();
    InitHouseInfo();
    auto& bus = EventManager::Instance();
    bus.AddEventListener(EventEnum::OnNewMapUnlock, this, &BuildManager::OnNewMapUnlock);
    bus.AddEventListener(EventEnum::OnNewPointCapture, this, &BuildManager::OnNewPointCapture);
    bus.AddEventListener(EventEnum::OnConstruct, this, &BuildManager::OnConstruct);
}

void BuildManager::Dispose() {
    ClearData();
    EventManager::Instance().RemoveEventListeners(this);
}

void BuildManager::ClearData() {
    sortedBuildings.clear();
    conditionMaps.Clear();
    conditionPoints.Clear();
    conditionBuildings.Clear();
}

void BuildManager::InitConditions() {
    for (const auto& row : DB().BuildingDB->GetAll()) {
        conditionMaps.Add(row.unlock_map(), row.id());
        conditionPoints.Add(row.unlock_point(), row.id());
        // Rows that wait for no building all go under NONE, which gives UpdateBuildings one list
        // to start from.
        const bool waits = DB().BuildingDB->IsBuilding(row.unlock_building());
        conditionBuildings.Add(waits ? row.unlock_building() : ConditionIndex::NONE, row.id());
    }
}

void BuildManager::InitSortedBuildings() {
    for (const auto& [buildingId, constructed] : Buildings()) {
        if (!DB().BuildingDB->IsHouse(buildingId)) {
            AddInOrder(buildingId);
        }
    }
}

void BuildManager::UpdateBuildings() {
    UnlockThoseReady(conditionBuildings.Of(ConditionIndex::NONE));
    // A copy is walked because unlocking adds keys to the saved map. The keys missed this way are
    // not built yet, so nothing could be waiting on them as finished.
    for (const auto& [buildingId, constructed] : OrderedMap<int, bool>(Buildings())) {
        if (constructed) {
            UnlockThoseReady(conditionBuildings.Of(buildingId));
        }
    }
}

const OrderedMap<int, bool>& BuildManager::Buildings() const {
    return Saved().buildings;
}

bool BuildManager::HasConstructed(int buildingId) const {
    // The unlock test comes first so that at() is asked only for a key that exists.
    return IsUnlocked(buildingId) && Buildings().at(buildingId);
}

bool BuildManager::MeetsBuildingCondition(int buildingId) const {
    return !DB().BuildingDB->IsBuilding(buildingId) || HasConstructed(buildingId);
}

// All three conditions must hold, whichever event led here. A building that waits for a map and a
// point is refused at the first of the two events and unlocked at the second.
bool BuildManager::CheckCondition(int buildingId) const {
    const auto& row = DB().BuildingDB->GetRow(buildingId);
    const auto& world = MapManager::Instance();
    return world.MeetsMapCondition(row.unlock_map()) &&
           world.MeetsPointCondition(row.unlock_point()) &&
           MeetsBuildingCondition(row.unlock_building());
}

void BuildManager::UnlockThoseReady(const std::vector<int>& buildingIds) {
    for (const int buildingId : buildingIds) {
        // Skipping unlocked buildings also protects standing ones, since UnlockBuilding writes
        // false over the entry.
        if (!IsUnlocked(buildingId) && CheckCondition(buildingId)) {
            UnlockBuilding(buildingId);
        }
    }
}

void BuildManager::UnlockBuilding(int buildingId) {
    Saved().buildings[buildingId] = false;
    if (!DB().BuildingDB->IsHouse(buildingId)) {
        AddInOrder(buildingId);
    }
    BroadcastBuildingUnlock(buildingId);
}

int BuildManager::AddInOrder(int buildingId) {
    return Counts::InsertInOrder(sortedBuildings, buildingId, true);
}

bool BuildManager::TryConstruct(int buildingId) {
    if (!StoreManager::Instance().HasEnough(CostOf(buildingId))) {
        return false;
    }
    Construct(buildingId);
    return true;
}

// Makes no check of cost or state; TryConstruct does the cost check. The building is marked and
// the house chain updated before the broadcast, because OnConstruct handlers ask HasConstructed
// and would otherwise find it unbuilt.
void BuildManager::Construct(int buildingId) {
    StoreManager::Instance().Sub(CostOf(buildingId));
    Saved().buildings[buildingId] = true;
    if (DB().BuildingDB->IsHouse(buildingId)) {
        UpdateCurHouseInfo();
    }
    BroadcastConstruct(buildingId);
}

HouseInfo BuildManager::DisplayedHouseInfo() const {
    // Take a chain from building 10 to houses 11 and 12. With 11 standing, the current link is
    // (11, 1), next is 12, and this gives (12, 2). Once 12 stands, next remains 12 and equals the
    // current house, so the level is not raised again and the result is still (12, 2).
    return {nextHouseId, nextHouseId == curHouseId ? curHouseLevel : curHouseLevel + 1};
}

int BuildManager::BaseHouseConditionBuiildingId() const {
    return DB().BuildingDB->GetRow(BuildingIds::FIRST_HOUSE).unlock_building();
}

void BuildManager::LogHouseInfo() const {
    Log::Info("cur:{}\r\nmax:{}\r\ndisplay:{}", Describe(CurHouseInfo()), Describe(MaxHouseInfo()),
              Describe(DisplayedHouseInfo()));
}

// Takes the first house filed under the given building, so the chain follows a single line even if
// several houses wait for the same one.
std::optional<int> BuildManager::HouseAfter(int buildingId) const {
    for (const int candidate : conditionBuildings.Of(buildingId)) {
        if (DB().BuildingDB->IsHouse(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

void BuildManager::InitHouseInfo() {
    curHouseId = maxHouseId = BaseHouseConditionBuiildingId();
    curHouseLevel = maxHouseLevel = 0;
    nextHouseId = 0;
    // Walks the whole chain in the table, built or not, and ends at a house that no further house
    // waits for.
    while (const auto house = HouseAfter(maxHouseId)) {
        maxHouseId = *house;
        ++maxHouseLevel;
    }
    UpdateCurHouseInfo();
}

// Goes on from the current house instead of starting over, passing each house that stands. The
// next house is noted before the test, so it is known even when the walk stops there.
void BuildManager::UpdateCurHouseInfo() {
    while (const auto house = HouseAfter(curHouseId)) {
        nextHouseId = *house;
        if (!HasConstructed(*house)) {
            return;
        }
        curHouseId = *house;
        ++curHouseLevel;
    }
}

void BuildManager::BroadcastBuildingUnlock(int buildingId) {
    EventManager::Instance().TriggerEvent(EventEnum::OnBuildingUnlock, buildingId);
}

void BuildManager::BroadcastConstruct(int buildingId) {
    EventManager::Instance().TriggerEvent(EventEnum::OnConstruct, buildingId);
}

} // namespace Deepward
