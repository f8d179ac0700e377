#pragma once

#include "config/records/MistShopDB.h"

namespace Deepward {

/// Offers of a travelling shop. Loaded with the other tables; no rule reads it.
class MistShopDBManager : public BaseMistShopDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::MistShopDB& row) const override {
        return row.shop_id();
    }
};

} // namespace Deepward
