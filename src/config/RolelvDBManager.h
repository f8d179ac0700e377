#pragma once

#include "config/records/RolelvDB.h"

namespace Deepward {

/// The levels of the player's role.
class RolelvDBManager : public BaseRolelvDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::RolelvDB& row) const override { return row.id(); }
};

} // namespace Deepward
