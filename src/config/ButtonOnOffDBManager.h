#pragma once

#include "config/records/ButtonOnOffDB.h"

namespace Deepward {

/// Feature switches. Loaded with the other tables; no rule reads it.
class ButtonOnOffDBManager : public BaseButtonOnOffDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::ButtonOnOffDB& row) const override {
        return row.id();
    }
};

} // namespace Deepward
