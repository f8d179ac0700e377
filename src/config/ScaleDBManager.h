#pragma once

#include "config/records/ScaleDB.h"

namespace Deepward {

/// Sizes of the settlement. Loaded with the other tables; no rule reads it.
class ScaleDBManager : public BaseScaleDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::ScaleDB& row) const override { return row.id(); }
};

} // namespace Deepward
