#pragma once

#include "config/OutsideType.h"
#include "config/records/OutsideDB.h"

namespace Deepward {

/// The value of each facility of the settlement at each level, and what raises it there.
class OutsideDBManager : public BaseOutsideDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::OutsideDB& row) const override;

    using Table::GetOneRow;
    using Table::GetRow;
    const ConfigRecords::OutsideDB* GetOneRow(OutsideType type, int level) const;
    const ConfigRecords::OutsideDB& GetRow(OutsideType type, int level) const;

    /// The value at level 1.
    int GetBasicOpenMax(int id) const;
    int GetBasicOpenMax(OutsideType type) const;
};

} // namespace Deepward
