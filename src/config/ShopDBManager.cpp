/*
 * Finds goods by shop_id, and follows a good's need1 column into the item table for the name of
 * its cost.
 */
#include "config/ShopDBManager.h"

#include "config/DBManager.h"
#include "config/ItemDBManager.h"

namespace Deepward {

RowKey ShopDBManager::GetPrimaryKey(const ConfigRecords::ShopDB& row) const {
    return row.shop_id();
}

const std::string& ShopDBManager::GetCommonCostName(int goodId) const {
    return DB().ItemDB->GetName(GetRow(goodId).need1());
}

} // namespace Deepward
