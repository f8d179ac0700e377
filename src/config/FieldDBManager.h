#pragma once

#include <functional>

#include "config/records/FieldDB.h"
#include "core/ItemDic.h"

namespace Deepward {

/// What gathering yields, by the level of the field.
class FieldDBManager : public BaseFieldDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::FieldDB& row) const override;

    /// Draws one yield of the best unlocked field. Zero counts and unknown ids are kept.
    ItemDic GetGather(const std::function<bool(int itemId)>& everOwned) const;
};

} // namespace Deepward
