#pragma once

#include "config/StrengthenType.h"
#include "config/records/StrengthenDB.h"

namespace Deepward {

/// The levels of the five tracks of team strengthening.
class StrengthenDBManager : public BaseStrengthenDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::StrengthenDB& row) const override;

    using Table::GetOneRow;
    using Table::GetRow;
    const ConfigRecords::StrengthenDB* GetOneRow(StrengthenType type, int level) const;
    const ConfigRecords::StrengthenDB& GetRow(StrengthenType type, int level) const;

    const std::string& GetName(StrengthenType type) const;
    std::string GetUrl(StrengthenType type) const;
    const std::string& GetMsg(StrengthenType type) const;
    int GetNeed(StrengthenType type, int level) const;
    const std::string& GetDesc(StrengthenType type, int level) const;
    /// The whole bonus of a track at that level.
    int GetStrenthenValue(StrengthenType type, int level) const;
};

} // namespace Deepward
