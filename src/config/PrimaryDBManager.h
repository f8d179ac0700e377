#pragma once

#include "config/records/PrimaryDB.h"

namespace Deepward {

/// The value of a blueprint's primary attribute at each strengthen level.
class PrimaryDBManager : public BasePrimaryDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::PrimaryDB& row) const override;

    using Table::GetOneRow;
    using Table::GetRow;
    const ConfigRecords::PrimaryDB* GetOneRow(int blueprintId, int strengthenLevel) const;
    const ConfigRecords::PrimaryDB& GetRow(int blueprintId, int strengthenLevel) const;
};

} // namespace Deepward
