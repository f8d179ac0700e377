#pragma once

#include "core/ConditionIndex.h"
#include "core/I_Manager.h"
#include "platform/base/SingletonTemplate.h"

#include <optional>

namespace Deepward {

/// A link of the chain of houses; level 0 is the building that the chain starts from.
struct HouseInfo {
    int buildingId = 0;
    int level = 0;

    bool operator==(const HouseInfo&) const = default;
};

/// Which buildings may be built, which stand, and how far the chain of houses has come.
class BuildManager : public SingletonTemplate<BuildManager>, public I_Manager {
public:
    void Init() override;
    void Dispose() override;
    void ClearData();

    /// Every unlocked building, and whether it stands.
    const OrderedMap<int, bool>& Buildings() const;
    /// The unlocked buildings that are not houses, by ascending id.
    const std::vector<int>& SortedBuildings() const { return sortedBuildings; }
    bool IsUnlocked(int buildingId) const { return Buildings().contains(buildingId); }
    bool HasConstructed(int buildingId) const;
    /// For a table's building condition, which is met when it names no building.
    bool MeetsBuildingCondition(int buildingId) const;
    bool CheckCondition(int buildingId) const;

    /// Checks the cost alone: the caller offers only what is unlocked and not yet built.
    bool TryConstruct(int buildingId);
    void Construct(int buildingId);

    HouseInfo CurHouseInfo() const { return {curHouseId, curHouseLevel}; }
    HouseInfo MaxHouseInfo() const { return {maxHouseId, maxHouseLevel}; }
    /// The next house, which may still be locked, or the last one when all stand.
    HouseInfo DisplayedHouseInfo() const;
    int BaseHouseConditionBuiildingId() const;
    void LogHouseInfo() const;

private:
    void InitConditions();
    void InitSortedBuildings();
    void UpdateBuildings();
    void UnlockThoseReady(const std::vector<int>& buildingIds);
    void UnlockBuilding(int buildingId);
    int AddInOrder(int buildingId);

    std::optional<int> HouseAfter(int buildingId) const;
    void InitHouseInfo();
    void UpdateCurHouseInfo();

    void BroadcastBuildingUnlock(int buildingId);
    void BroadcastConstruct(int buildingId);
    void OnNewMapUnlock(int mapId) { UnlockThoseReady(conditionMaps.Of(mapId)); }
    void OnNewPointCapture(int pointId) { UnlockThoseReady(conditionPoints.Of(pointId)); }
    void OnConstruct(int buildingId) { UnlockThoseReady(conditionBuildings.Of(buildingId)); }

    std::vector<int> sortedBuildings;
    int curHouseId = 0;
    int curHouseLevel = 0;
    int maxHouseId = 0;
    int maxHouseLevel = 0;
    int nextHouseId = 0;
    ConditionIndex conditionMaps;
    ConditionIndex conditionPoints;
    ConditionIndex conditionBuildings;
};

} // namespace Deepward
