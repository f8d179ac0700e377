/*
 * Changes the saved item counts and announces each change on the event bus. An entry remains after
 * its count falls to 0, and that is what lets Owned tell "used up" from "never held". The list
 * sortedItems is not saved but rebuilt from the entries in Init, then extended by Add.
 */
#include "city/StoreManager.h"

#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "config/ItemIds.h"
#include "core/Counts.h"
#include "core/EventManager.h"
#include "core/save/SaveManager.h"

namespace Deepward {

void StoreManager::Init() {
    ClearData();
    for (const auto& [itemId, count] : Items()) {
        if (DB().ItemDB->Visible(itemId)) {
            AddInOrder(itemId);
        }
    }
}

const ItemDic& StoreManager::Items() const {
    return Saved().items;
}

int StoreManager::GetItem(int itemId) const {
    return Counts::Of(Items(), itemId);
}

bool StoreManager::Owned(int itemId) const {
    return Items().contains(itemId);
}

bool StoreManager::HasEnough(int itemId, std::int64_t num) const {
    return itemId <= 0 || GetItem(itemId) >= num;
}

bool StoreManager::HasEnough(const ItemDic& cost, int times) const {
    // Each entry is tested on its own, and an empty cost is always met.
    for (const auto& [itemId, count] : cost) {
        if (!HasEnough(itemId, Counts::Times(count, times))) {
            return false;
        }
    }
    return true;
}

void StoreManager::Add(int itemId, std::int64_t num) {
    if (num <= 0 || !DB().ItemDB->IsItem(itemId)) {
        return;
    }
    if (!Owned(itemId)) {
        // The entry is made before the event, so listeners already see the item as owned, though
        // with a count of 0.
        Saved().items[itemId] = 0;
        if (DB().ItemDB->Visible(itemId)) {
            AddInOrder(itemId);
        }
        BroadcastNewItemGet(itemId);
    }
    // The count is read again after that event, so an amount added by a listener is kept.
    Saved().items[itemId] = Counts::Changed(GetItem(itemId), num);
    BroadcastItemChange(itemId);
}

void StoreManager::Add(const ItemDic& reward) {
    for (const auto& [itemId, count] : reward) {
        Add(itemId, count);
    }
}

// Takes without asking whether enough is there; callers that care use HasEnough or TrySub first.
void StoreManager::Sub(int itemId, std::int64_t num) {
    if (num <= 0 || !Owned(itemId)) {
        return;
    }
    Saved().items[itemId] = Counts::Changed(GetItem(itemId), -num);
    BroadcastItemChange(itemId);
}

void StoreManager::Sub(const ItemDic& cost, int times) {
    for (const auto& [itemId, count] : cost) {
        Sub(itemId, Counts::Times(count, times));
    }
}

bool StoreManager::TrySub(int itemId, std::int64_t num) {
    if (itemId <= 0) {
        return true;
    }
    // An item never held fails here even for an amount of 0.
    if (!Owned(itemId) || GetItem(itemId) < num) {
        return false;
    }
    Sub(itemId, num);
    return true;
}

void StoreManager::Change(int itemId, int change) {
    if (change < 0) {
        // Widened before the sign is turned, since the lowest int has no positive counterpart:
        // -2147483648 becomes 2147483648. A change of 0 goes to Add, which ignores it.
        Sub(itemId, -std::int64_t{change});
    } else {
        Add(itemId, change);
    }
}

int StoreManager::AddInOrder(int itemId) {
    return Counts::InsertInOrder(sortedItems, itemId, true);
}

void StoreManager::BroadcastNewItemGet(int itemId) {
    EventManager::Instance().TriggerEvent(EventEnum::OnNewItemGet, itemId);
}

void StoreManager::BroadcastItemChange(int itemId) {
    auto& bus = EventManager::Instance();
    // The general event goes out for every item; gems, coins and energy then get their own as
    // well.
    bus.TriggerEvent(EventEnum::OnItemChange, itemId);
    if (itemId == ItemIds::GEM) {
        bus.TriggerEvent(EventEnum::OnGemChange);
    } else if (itemId == ItemIds::COIN) {
        bus.TriggerEvent(EventEnum::OnCoinChange);
    } else if (itemId == ItemIds::ENERGY) {
        bus.TriggerEvent(EventEnum::OnEnergyChange);
    }
}

} // namespace Deepward
