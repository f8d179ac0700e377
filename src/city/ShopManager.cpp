/*
 * Keeps the city's shelf in step with the maps unlocked and the unique items owned, and carries
 * out purchases through StoreManager. Init indexes the shop table by map and by point, shelves
 * what the open maps allow, and then lets two events keep it current: a new map shelves goods, a
 * first-time item delists those that sell it. A delisted good stays in `goods` with false, so the
 * shelf only grows until ClearData. Shops at map points bypass the shelf and are worked out on
 * each request. Gift times and treasure counts live in the save, which ClearData leaves alone.
 */
#include "city/ShopManager.h"

#include "city/StoreManager.h"
#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "config/MapPointDBManager.h"
#include "config/ShopDBManager.h"
#include "core/Counts.h"
#include "core/EventManager.h"
#include "core/save/SaveManager.h"
#include "world/MapManager.h"

#include <algorithm>

namespace Deepward {

namespace {

// Owned means ever held, so a unique item that has since been used up still keeps its good off
// sale.
bool SellsOwnedUnique(int goodId) {
    const int itemId = DB().ShopDB->GetRow(goodId).item_id();
    return DB().ItemDB->Unique(itemId) && StoreManager::Instance().Owned(itemId);
}

} // namespace

void ShopManager::Init() {
    // The order matters: InitGoods reads the index that InitConditions fills, and both add to what
    // is there, so old contents must go first.
    ClearData();
    InitConditions();
    InitGoods();
    auto& bus = EventManager::Instance();
    bus.AddEventListener(EventEnum::OnNewMapUnlock, this, &ShopManager::OnNewMapUnlock);
    bus.AddEventListener(EventEnum::OnNewItemGet, this, &ShopManager::OnNewItemGet);
}

void ShopManager::Dispose() {
    ClearData();
    EventManager::Instance().RemoveEventListeners(this);
}

void ShopManager::ClearData() {
    goods.clear();
    sortedGoods.clear();
    conditionMaps.Clear();
    conditionPoints.Clear();
}

void ShopManager::InitConditions() {
    for (const auto& row : DB().ShopDB->GetAll()) {
        if (!DB().ItemDB->IsItem(row.item_id())) {
            continue;
        }
        if (row.pre_point() <= 0) {
            // Only goods without a point enter the map index, so those tied to a point are not
            // shelved by InitGoods or by a map unlock. Negative maps are folded into 0: rows with
            // -1 and 0 share one key.
            conditionMaps.Add(std::max(row.unlock_map(), 0), row.shop_id());
        }
        conditionPoints.Add(row.pre_point(), row.shop_id());
    }
}

void ShopManager::InitGoods() {
    for (const auto& [mapId, goodIds] : conditionMaps.All()) {
        if (MapManager::Instance().MeetsMapCondition(mapId)) {
            for (const int goodId : goodIds) {
                ShelveGood(goodId, false);
            }
        }
    }
}

void ShopManager::ShelveGood(int goodId, bool broadcast) {
    SetOnSale(goodId, true);
    if (broadcast) {
        BroadcastGoodShelve(goodId);
    }
    // Checked after the good is entered, so it remains listed as no longer on sale. The delisting
    // is announced even when `broadcast` is false.
    if (SellsOwnedUnique(goodId)) {
        DelistGood(goodId);
    }
}

void ShopManager::DelistGood(int goodId) {
    SetOnSale(goodId, false);
    BroadcastGoodDelist(goodId);
}

void ShopManager::SetOnSale(int goodId, bool onSale) {
    // Must come before the assignment, which creates the key; otherwise a new good would never
    // reach sortedGoods.
    if (!goods.contains(goodId)) {
        AddInOrder(goodId);
    }
    goods[goodId] = onSale;
}

// The price is multiplied by the amount: 4 pieces at 30 need 120. A price item id of 0 or less
// counts as affordable.
bool ShopManager::TryPurchase(int goodId, int num) {
    const auto& row = DB().ShopDB->GetRow(goodId);
    if (!StoreManager::Instance().HasEnough(row.need1(), Counts::Times(row.need1_num(), num))) {
        return false;
    }
    PurchaseGood(goodId, num);
    return true;
}

// Does not check the balance; TryPurchase does. Adding a unique item for the first time makes the
// store raise OnNewItemGet, which delists the good within this same call.
void ShopManager::PurchaseGood(int goodId, int num) {
    const auto& row = DB().ShopDB->GetRow(goodId);
    StoreManager::Instance().Sub(row.need1(), Counts::Times(row.need1_num(), num));
    StoreManager::Instance().Add(row.item_id(), num);
}

ItemDic ShopManager::GetGoodsInShopPoint(int pointId) const {
    ItemDic offer;
    if (DB().MapPointDB->IsPoint(pointId)) {
        for (const int goodId : conditionPoints.Of(pointId)) {
            offer[goodId] = SellsOwnedUnique(goodId) ? 0 : 1;
        }
    }
    return offer;
}

const OrderedMap<int, DateTime>& ShopManager::LastGiftRecieveTime() const {
    return Saved().lastGiftRecieveTime;
}

// With an interval of 3600, a gift received 600 seconds ago gives 3000, and one received 4000
// seconds ago gives 0. A gift with no time recorded is ready at once.
float ShopManager::GetGiftCooldown(int giftId, float interval, DateTime now) {
    const DateTime received = Saved().lastGiftRecieveTime[giftId];
    if (received.IsZero()) {
        return 0;
    }
    return std::max(interval - static_cast<float>(now.SecondsSince(received)), 0.0F);
}

OrderedMap<int, float> ShopManager::GetAllGiftCooldown(const OrderedMap<int, float>& intervals) {
    // One reading of the clock serves all gifts, so their cooldowns are consistent with each
    // other.
    const DateTime now = DateTime::Now();
    OrderedMap<int, float> cooldowns;
    for (const auto& [giftId, interval] : intervals) {
        cooldowns[giftId] = GetGiftCooldown(giftId, interval, now);
    }
    return cooldowns;
}

void ShopManager::ResetGiftCooldown(int giftId) {
    Saved().lastGiftRecieveTime[giftId] = DateTime::Now();
}

const ItemDic& ShopManager::TreasureDic() const {
    return Saved().treasureDic;
}

void ShopManager::RecordTreasure(int treasureId) {
    ++Saved().treasureDic[treasureId];
}

int ShopManager::GetTreasure(int treasureId) const {
    return Counts::Of(TreasureDic(), treasureId);
}

int ShopManager::AddInOrder(int goodId) {
    return Counts::InsertInOrder(sortedGoods, goodId, true);
}

void ShopManager::BroadcastGoodShelve(int goodId) {
    EventManager::Instance().TriggerEvent(EventEnum::OnGoodSale, goodId);
}

void ShopManager::BroadcastGoodDelist(int goodId) {
    EventManager::Instance().TriggerEvent(EventEnum::OnGoodDelist, goodId);
}

void ShopManager::OnNewMapUnlock(int mapId) {
    for (const int goodId : conditionMaps.Of(mapId)) {
        ShelveGood(goodId, true);
    }
}

void ShopManager::OnNewItemGet(int itemId) {
    if (!DB().ItemDB->Unique(itemId)) {
        return;
    }
    // Walks a copy, because DelistGood writes to `goods` and its event runs other code in the
    // middle of the loop. Several goods may sell the same item, so the search does not stop at the
    // first.
    for (const auto& [goodId, onSale] : OrderedMap<int, bool>(goods)) {
        if (DB().ShopDB->GetRow(goodId).item_id() == itemId) {
            DelistGood(goodId);
        }
    }
}

} // namespace Deepward
