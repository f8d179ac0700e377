#pragma once

#include "config/AttributeType.h"
#include "config/records/EntryDB.h"

namespace Deepward {

/// Each attribute's range by strengthen and identify level; its row (0, 1) also holds its
/// constants.
class EntryDBManager : public BaseEntryDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::EntryDB& row) const override;

    using Table::GetOneRow;
    using Table::GetRow;
    const ConfigRecords::EntryDB* GetOneRow(AttributeType type, int strengthenLevel,
                                            int identifyLevel) const;
    const ConfigRecords::EntryDB& GetRow(AttributeType type, int strengthenLevel,
                                         int identifyLevel) const;
};

} // namespace Deepward
