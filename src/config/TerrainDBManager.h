#pragma once

#include "config/records/TerrainDB.h"
#include "platform/base/Geometry.h"

namespace Deepward {

/// The size of each map and the mix of its tiles.
class TerrainDBManager : public BaseTerrainDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::TerrainDB& row) const override;

    Cell GetSize(int id) const;
    int GetWidth(int id) const;
    int GetHeight(int id) const;
    int GetScale(int id) const;
    /// The tile of each grade of terrain; parallel to the weights.
    std::vector<std::string> GetTerrainNames(int id) const;
    std::vector<int> GetTerrainWeights(int id) const;
};

} // namespace Deepward
