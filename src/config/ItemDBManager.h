#pragma once

#include "config/ItemCount.h"
#include "config/records/ItemDB.h"
#include "core/ItemDic.h"

namespace Deepward {

/// Everything that can be counted in the warehouse. Only the yes-or-no queries accept unknown ids.
class ItemDBManager : public BaseItemDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::ItemDB& row) const override;

    bool IsItem(int id) const;
    bool Visible(int id) const;
    bool Carriable(int id) const;
    bool Unique(int id) const;
    bool MustToPick(int id) const;
    bool Creatable(int id) const;

    const std::string& GetName(int id) const;
    int GetItemType(int id) const;
    /// The recipe for one unit.
    ItemDic GetMaterial(int itemId) const;
    /// The by-product of crafting one unit; (0, 0) when there is none.
    ItemCount GetReward(int itemId) const;
    std::string GetUrl(int itemId) const;
    std::string GetUrlTypeTwo(int itemId) const;
    std::string ItemDicToStr(const ItemDic& items) const;

    /// Adds up the amounts that name an item, in order of first appearance.
    ItemDic SumNonZero(std::initializer_list<ItemCount> amounts) const;
    /// The same without negative counts, as for a price.
    ItemDic SumPositive(std::initializer_list<ItemCount> amounts) const;
};

} // namespace Deepward
