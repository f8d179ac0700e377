#pragma once

#include "config/records/MapDB.h"

namespace Deepward {

/// A point that a map wants at so many steps from its centre.
struct PointRequest {
    int distance = 0;
    int pointId = 0;

    bool operator==(const PointRequest&) const = default;
};

/// The world maps: one row for each distance from the centre at which points lie.
class MapDBManager : public BaseMapDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::MapDB& row) const override;

    bool IsMapId(int mapId) const;
    const std::string& GetName(int mapId) const;
    std::string GetBannerUrl(int mapId) const;
    std::string GetLoadingImgUrl(int mapId) const;
    const std::string& GetStepAudio(int mapId) const;
    /// The points to place, in the order in which they are placed.
    std::vector<PointRequest> GetPoint(int mapId) const;
};

} // namespace Deepward
