#pragma once

#include "config/records/IronStrengthenDB.h"

namespace Deepward {

/// The cost of strengthening an armament, by the level reached.
class IronStrengthenDBManager : public BaseIronStrengthenDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::IronStrengthenDB& row) const override {
        return row.LV();
    }
};

} // namespace Deepward
