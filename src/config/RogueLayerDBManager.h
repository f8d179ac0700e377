#pragma once

#include "config/records/RogueLayerDB.h"

namespace Deepward {

/// The kinds of room that each level of a trial map may hold.
class RogueLayerDBManager : public BaseRogueLayerDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::RogueLayerDB& row) const override;

    const std::vector<int>& GetRoomType(int id) const;
};

} // namespace Deepward
