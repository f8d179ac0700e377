#pragma once

#include "config/records/ShopDB.h"

namespace Deepward {

/// The goods of the city's market and of the shops on the maps.
class ShopDBManager : public BaseShopDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::ShopDB& row) const override;

    /// The name of the item that the good is paid with.
    const std::string& GetCommonCostName(int goodId) const;
};

} // namespace Deepward
