#pragma once

#include "config/records/SetSlotsDB.h"

namespace Deepward {

/// The blueprints that the forge can make.
class SetSlotsDBManager : public BaseSetSlotsDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::SetSlotsDB& row) const override { return row.id(); }
};

} // namespace Deepward
