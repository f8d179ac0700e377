#pragma once

#include "config/records/BuildingDB.h"
#include "core/ItemDic.h"

namespace Deepward {

/// The buildings of the city, with their conditions and costs.
class BuildingDBManager : public BaseBuildingDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::BuildingDB& row) const override;

    bool IsBuilding(int buildingId) const;
    bool IsHouse(int buildingId) const;
    /// Empty for an unknown id.
    std::string GetName(int buildingId) const;
    /// The default icon for an unknown id.
    std::string GetUrl(int buildingId) const;
    ItemDic GetCost(int buildingId) const;
};

} // namespace Deepward
