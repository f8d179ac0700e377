/*
 * Compares the version kept in the save with the running one and, when they differ, walks a fixed
 * list of repairs over the maps and guides. The lookups combine a search, either over the points
 * already placed on a map or over the requests in its table, with a small predicate that picks by
 * type or by id. An insertion first looks for an existing point, then for the request, and hands
 * that to the map generator, which changes the map held by the map manager. The order of the list
 * matters where one repair undoes an earlier one.
 */
#include "app/save/UpdateManager.h"

#include "city/BuildManager.h"
#include "config/BuildingIds.h"
#include "config/DBManager.h"
#include "config/MapDBManager.h"
#include "config/MapPointDBManager.h"
#include "core/CheatManager.h"
#include "core/CommonSetting.h"
#include "core/GuideManager.h"
#include "core/save/SaveManager.h"
#include "platform/base/Device.h"
#include "platform/base/Log.h"
#include "world/MapGenerator.h"
#include "world/MapManager.h"

#include <utility>

namespace Deepward {

namespace {

using CommonSetting::SPECIAL_MAP_ID;

MapManager& World() {
    return MapManager::Instance();
}

/// None also when the map is not generated.
std::optional<Cell> FindPoint(int mapId, const auto& matches) {
    // The map is fetched only once it is known to be unlocked, so callers may pass the id of a map
    // the player has not reached.
    if (World().HasUnlockMap(mapId)) {
        for (const auto& [cell, pointId] : World().GetMap(mapId).points) {
            if (matches(pointId)) {
                return cell;
            }
        }
    }
    return std::nullopt;
}

// Takes the first match in table order. It reads the table alone, so a result does not mean that
// the map is unlocked.
std::optional<PointRequest> FindRequest(int mapId, const auto& matches) {
    for (const PointRequest request : DB().MapDB->GetPoint(mapId)) {
        if (matches(request.pointId)) {
            return request;
        }
    }
    return std::nullopt;
}

// The type is captured by value, so the predicate stays valid after this function returns.
auto OfType(PointType type) {
    return [type](int pointId) { return DB().MapPointDB->GetPointType(pointId) == type; };
}

auto WithId(int wanted) {
    return [wanted](int pointId) { return pointId == wanted; };
}

std::optional<Cell> FindTypePointInMap(int mapId, PointType type) {
    return FindPoint(mapId, OfType(type));
}

bool HasPointIdInMap(int mapId, int pointId) {
    return FindPoint(mapId, WithId(pointId)).has_value();
}

std::optional<PointRequest> GetPointRequestByType(int mapId, PointType type) {
    return FindRequest(mapId, OfType(type));
}

std::optional<PointRequest> GetPointRequestById(int mapId, int pointId) {
    const auto request = FindRequest(mapId, WithId(pointId));
    if (!request) {
        Log::Warning("There's No Request About Point Id {0} In Map {1}", pointId, mapId);
    }
    return request;
}

bool CheckPointValid(int pointId) {
    const bool valid = DB().MapPointDB->IsPoint(pointId);
    if (!valid) {
        Log::Error("Point Id {0} Is Invalid", pointId);
    }
    return valid;
}

// An empty request is passed over in silence. The map must be unlocked by now, because it is
// fetched here without a test; the callers see to that.
void InsertPointByRequest(int mapId, std::optional<PointRequest> request) {
    if (request) {
        MapGenerator::AddEachPoint(World().GetMap(mapId), *request);
    }
}

void InsertPointByType(int mapId, PointType type) {
    if (World().HasUnlockMap(mapId) && !FindTypePointInMap(mapId, type)) {
        InsertPointByRequest(mapId, GetPointRequestByType(mapId, type));
    }
}

/// Map 1 alone tells whether the save has this kind of point yet.
void InsertOnEveryMap(PointType type) {
    if (!FindTypePointInMap(1, type)) {
        // A map whose table holds no request of this type is skipped, since its request comes back
        // empty.
        for (const int mapId : World().UnlockedMapIds()) {
            InsertPointByRequest(mapId, GetPointRequestByType(mapId, type));
        }
    }
}

void InsertPointById(int mapId, int pointId) {
    // The order of the tests decides what is logged: an invalid id is reported even while the map
    // is locked, and a missing request only when the point would really be placed.
    if (CheckPointValid(pointId) && World().HasUnlockMap(mapId) &&
        !HasPointIdInMap(mapId, pointId)) {
        InsertPointByRequest(mapId, GetPointRequestById(mapId, pointId));
    }
}

void InsertPointsById(int mapId, std::initializer_list<int> pointIds) {
    for (const int pointId : pointIds) {
        InsertPointById(mapId, pointId);
    }
}

void TryRemovePointById(int mapId, int pointId) {
    if (const auto cell = FindPoint(mapId, WithId(pointId))) {
        MapData& map = World().GetMap(mapId);
        // The point and its status are keyed by cell, the capture time by point id, so all three
        // entries have to go or state of the removed point would stay behind. The cell is a copy
        // and outlives the erased entry.
        map.points.erase(*cell);
        map.pointStatus.erase(*cell);
        map.lastArenaCaptureTimeDic.erase(pointId);
    }
}

// Serves saves in which the building already stood when the guide was added.
void TryStartGuideByBuildCondition(GuideContent content, int buildingId) {
    if (BuildManager::Instance().HasConstructed(buildingId)) {
        GuideManager::Instance().ExecuteGuide(content);
    }
}

void RememberNormalMap() {
    if (World().LastNormalMapId() <= 0) {
        // A stored id of 0 or less counts as unset. A party on map 4 gets 4, while one on the
        // special map gets 1, as that map must not be remembered as a normal one.
        World().SetLastNormalMapId(World().CurMapId() == SPECIAL_MAP_ID ? 1 : World().CurMapId());
    }
}

// In the order in which the game gained them.
void ApplyFixes() {
    InsertPointByType(5, PointType::Seal);
    InsertOnEveryMap(PointType::Arena);
    InsertPointByType(3, PointType::Bar);
    InsertPointByType(6, PointType::Seal);
    InsertOnEveryMap(PointType::Boss);
    TryStartGuideByBuildCondition(GuideContent::BossBtnUnlock, BuildingIds::WORLD_BOSS);
    TryStartGuideByBuildCondition(GuideContent::StrengthenBtnUnlock, BuildingIds::WORLD_BOSS);
    InsertPointByType(7, PointType::Seal);
    InsertPointByType(9, PointType::Seal);
    InsertPointById(8, 709);
    InsertPointById(9, 710);
    InsertPointById(10, 711);
    TryStartGuideByBuildCondition(GuideContent::ArmamentBtnUnlock, BuildingIds::ROLE);
    TryStartGuideByBuildCondition(GuideContent::ForgeBtnUnlock, BuildingIds::FORGE);
    TryStartGuideByBuildCondition(GuideContent::SearchBtnUnlock, BuildingIds::SEARCH);
    RememberNormalMap();
    InsertPointById(10, 607);
    InsertPointsById(SPECIAL_MAP_ID, {713, 716});
    TryStartGuideByBuildCondition(GuideContent::EnergyUnlock, BuildingIds::SEARCH);
    InsertPointById(11, 665);
    InsertPointsById(12, {770, 772, 773});
    TryStartGuideByBuildCondition(GuideContent::RogueBtnUnlock, BuildingIds::TRIAL);
    // Has to stay behind the insertion of 713 above: a save without that point gains it there and
    // loses it here, so the run ends without it.
    TryRemovePointById(SPECIAL_MAP_ID, 713);
    InsertPointsById(SPECIAL_MAP_ID, {774, 775, 776, 777, 778});
}

} // namespace

void UpdateManager::UpdateArchive() {
    const std::string current = Device::AppVersion();
    // The new version is stored on every call, also when no fix follows. A save that held no
    // version gives an empty value and skips the fixes, even in the test mode.
    const auto previous = std::exchange(Saved().lastApplicationVersion, current);
    // Versions are compared for equality alone, so a step back to an older one runs the fixes too.
    if (previous && (*previous != current || CheatManager::Instance().VersionTestMode())) {
        Log::Info("Update Archieve");
        ApplyFixes();
    }
}

} // namespace Deepward
