#pragma once

#include "core/I_Manager.h"
#include "core/ItemDic.h"
#include "platform/base/SingletonTemplate.h"

#include <cstdint>
#include <vector>

namespace Deepward {

/// The warehouse, through which every cost and reward of the main game passes. Amounts are 64-bit
/// so that a product (Counts::Times) cannot wrap; counts stay between 0 and the largest int.
class StoreManager : public SingletonTemplate<StoreManager>, public I_Manager {
public:
    void Init() override;
    void Dispose() override { ClearData(); }
    void ClearData() { sortedItems.clear(); }

    const ItemDic& Items() const;
    /// The visible items ever owned, by ascending id.
    const std::vector<int>& SortedItems() const { return sortedItems; }
    int GetItem(int itemId) const;
    /// Whether the item was ever held, even if none is left.
    bool Owned(int itemId) const;

    /// An id or an amount of 0 or less counts as paid.
    bool HasEnough(int itemId, std::int64_t num) const;
    bool HasEnough(const ItemDic& cost, int times = 1) const;

    void Add(int itemId, std::int64_t num);
    void Add(const ItemDic& reward);
    void Sub(int itemId, std::int64_t num);
    void Sub(const ItemDic& cost, int times = 1);
    bool TrySub(int itemId, std::int64_t num);
    /// Gives a positive amount and takes a negative one.
    void Change(int itemId, int change);

private:
    int AddInOrder(int itemId);
    void BroadcastNewItemGet(int itemId);
    void BroadcastItemChange(int itemId);

    std::vector<int> sortedItems;
};

} // namespace Deepward
