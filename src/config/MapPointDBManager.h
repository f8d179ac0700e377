#pragma once

#include "config/ItemCount.h"
#include "config/PointType.h"
#include "config/records/MapPointDB.h"
#include "core/ItemDic.h"

namespace Deepward {

/// The places on the world maps. Floors count from 1.
class MapPointDBManager : public BaseMapPointDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::MapPointDB& row) const override;

    bool IsPoint(int pointId) const;
    bool HasLock(int pointId) const;
    const std::string& GetPointImg(int pointId) const;
    const std::string& GetCaptureImg(int pointId) const;
    const std::string& GetCollectImg(int pointId) const;
    PointType GetPointType(int pointId) const;
    int GetFloorCount(int pointId) const;
    bool HasBoss(int pointId) const;
    /// Draws the enemy of a floor.
    int GetMonster(int pointId, int floor) const;
    /// Draws the enemy of a floor and what beating it yields.
    ItemDic GetBattleReward(int pointId, int floor, int& enemyId) const;
    bool CollectableAfterCapture(int pointId) const;
    /// (0, 0) for a point that gives nothing once captured.
    ItemCount GetCaptureReward(int pointId) const;
    /// The root and the points that follow it, up to the end or to a repeated id.
    std::vector<int> GetSelectablePointSeries(int rootPointId) const;
};

} // namespace Deepward
