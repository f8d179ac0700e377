#pragma once

#include "core/ConditionIndex.h"
#include "core/I_Manager.h"
#include "core/ItemDic.h"
#include "platform/base/DateTime.h"
#include "platform/base/SingletonTemplate.h"

namespace Deepward {

/// The goods of the city's market and of the shops on the maps, and the records of free gifts and
/// limited treasures.
class ShopManager : public SingletonTemplate<ShopManager>, public I_Manager {
public:
    void Init() override;
    void Dispose() override;
    void ClearData();

    /// Every good shelved in the city, and whether it is still on sale.
    const OrderedMap<int, bool>& Goods() const { return goods; }
    const std::vector<int>& SortedGoods() const { return sortedGoods; }
    bool Purchasable(int goodId) const { return goods.at(goodId); }
    void ShelveGood(int goodId, bool broadcast);
    void DelistGood(int goodId);

    /// Does not ask whether the good is on sale.
    bool TryPurchase(int goodId, int num);
    void PurchaseGood(int goodId, int num);
    /// Good id to 1, or to 0 when it sells a unique item that is already owned.
    ItemDic GetGoodsInShopPoint(int pointId) const;

    const OrderedMap<int, DateTime>& LastGiftRecieveTime() const;
    /// Seconds until a gift can be had again, by the device's clock.
    float GetGiftCooldown(int giftId, float interval, DateTime now = DateTime::Now());
    OrderedMap<int, float> GetAllGiftCooldown(const OrderedMap<int, float>& intervals);
    void ResetGiftCooldown(int giftId);

    const ItemDic& TreasureDic() const;
    void RecordTreasure(int treasureId);
    int GetTreasure(int treasureId) const;
    bool CheckTreasure(int treasureId, int limit) const { return GetTreasure(treasureId) < limit; }

private:
    void InitConditions();
    void InitGoods();
    void SetOnSale(int goodId, bool onSale);
    int AddInOrder(int goodId);
    void BroadcastGoodShelve(int goodId);
    void BroadcastGoodDelist(int goodId);
    void OnNewMapUnlock(int mapId);
    void OnNewItemGet(int itemId);

    OrderedMap<int, bool> goods;
    std::vector<int> sortedGoods;
    ConditionIndex conditionMaps;
    ConditionIndex conditionPoints;
};

} // namespace Deepward
