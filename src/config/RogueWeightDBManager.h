#pragma once

#include "config/records/RogueWeightDB.h"

namespace Deepward {

/// How likely each kind of trial room is.
class RogueWeightDBManager : public BaseRogueWeightDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::RogueWeightDB& row) const override;

    int GetChance(int type) const;
    const std::string& GetRoomName(int id) const;
};

} // namespace Deepward
