/*
 * Declares a table that can be searched by AttributeType as well as by key; the using lines keep
 * the inherited lookups visible, which the overloads here would otherwise hide.
 */
#pragma once

#include "config/AttributeType.h"
#include "config/records/MainRoleDB.h"

namespace Deepward {

/// The four attributes that take allocated points.
class MainRoleDBManager : public BaseMainRoleDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::MainRoleDB& row) const override;

    using Table::GetOneRow;
    using Table::GetRow;
    const ConfigRecords::MainRoleDB* GetOneRow(AttributeType type) const;
    const ConfigRecords::MainRoleDB& GetRow(AttributeType type) const;
};

} // namespace Deepward
