/*
 * Breaks costs down into work, purchases, crafts, gathering and loot. Add() hands each item to
 * Need(), which draws on the stock and passes the shortfall to the Try methods; these call Need()
 * again for their own inputs, so a whole chain of production is resolved by recursion. All of them
 * share stock_, a copy of the store taken at construction, so an item claimed for one cost is not
 * counted for the next. Planning changes nothing in the game; Procure() carries out the purchases
 * and crafts afterwards.
 */
#include "campaign/Supply.h"

#include "campaign/Game.h"
#include "city/CraftManager.h"
#include "city/ProduceManager.h"
#include "city/ShopManager.h"
#include "city/WorkerManager.h"
#include "config/FieldDBManager.h"
#include "config/ItemDBManager.h"
#include "config/ItemIds.h"
#include "config/ShopDBManager.h"
#include "config/WorkerDBManager.h"

#include <algorithm>
#include <ranges>

namespace Deepward::Campaign {
namespace {

constexpr double COINS_BY_HAND_A_SECOND = 2;
constexpr double GATHERED_A_SECOND = 0.3;

bool ComesByHand(int itemId) {
    const auto& field = DB().FieldDB->GetRow(1);
    return itemId == ItemIds::COIN || itemId == field.gather1() || itemId == field.gather2() ||
           std::ranges::count(field.gather3(), itemId) > 0;
}

} // namespace

Supply::Supply() : stock_(Store().Items()) {}

void Supply::Add(const ItemDic& cost) {
    for (const auto& [itemId, count] : cost) {
        Need(itemId, count);
    }
}

void Supply::Need(int itemId, int count) {
    // With 10 wanted and 4 in stock, 4 are claimed and 6 go on to the sources below. The sources
    // are tried in order of preference, and the first that accepts takes the whole shortfall.
    const int taken = std::min(count, stock_[itemId]);
    stock_[itemId] -= taken;
    count -= taken;
    if (count == 0 || TryWork(itemId, count) || TryBuy(itemId, count) || TryCraft(itemId, count)) {
        return;
    }
    (ComesByHand(itemId) ? byHand : loot)[itemId] += count;
}

// Of two jobs that make the same thing, the later is the better.
bool Supply::TryWork(int itemId, int count) {
    for (const int jobId : WorkerManager::Instance().SortedWorkers() | std::views::reverse) {
        const ItemDic balance = DB().WorkerDB->GetProduce(jobId);
        const int output = Counts::Of(balance, itemId);
        if (output <= 0) {
            continue;
        }
        // Rounds up, as a round cannot be split: 7 wanted at 3 a round take (7 + 2) / 3 = 3
        // rounds. The 2 left over are not credited to the stock.
        const int rounds = (count + output - 1) / output;
        shifts[jobId] += rounds;
        for (const auto& [inputId, change] : balance) {
            // Inputs are the negative entries of the balance. Outputs come to 0 here, and Need()
            // returns at once for those.
            Need(inputId, std::max(-change, 0) * rounds);
        }
        return true;
    }
    return false;
}

bool Supply::TryBuy(int itemId, int count) {
    if (!IsOffered(GuideContent::MarketBtnUnlock)) {
        return false;
    }
    for (const auto& [goodId, isOnSale] : ShopManager::Instance().Goods()) {
        if (const auto& good = DB().ShopDB->GetRow(goodId); isOnSale && good.item_id() == itemId) {
            // The price is an item like any other, so it may in turn be worked, bought or crafted
            // for.
            Need(good.need1(), good.need1_num() * count);
            purchases_[goodId] += count;
            return true;
        }
    }
    return false;
}

bool Supply::TryCraft(int itemId, int count) {
    if (!IsOffered(GuideContent::CraftBtnUnlock) ||
        std::ranges::count(CraftManager::Instance().SortedCrafts(), itemId) == 0) {
        return false;
    }
    // The plan is tried on a copy, so that a rejected one leaves no claims on the stock and no
    // stray shifts or purchases. It is accepted if it adds nothing to the loot: a material that
    // lacks 2 pieces found on expeditions lifts the sum from 0 to 2, and crafting is refused.
    Supply crafted = *this;
    for (const auto& [materialId, each] : DB().ItemDB->GetMaterial(itemId)) {
        crafted.Need(materialId, each * count);
    }
    if (Counts::Sum(crafted.loot) > Counts::Sum(loot)) {
        return false;
    }
    crafted.crafts_[itemId] += count;
    *this = std::move(crafted);
    return true;
}

double Supply::Seconds() const {
    double rounds = 0;
    for (const auto& [jobId, count] : shifts) {
        // Treats the workers as one pool: 30 and 20 shifts shared by 10 workers make 3 + 2 = 5
        // rounds.
        rounds += count / WorkerManager::Instance().TotalWorker();
    }
    double seconds = rounds * ProduceManager::Instance().ProduceInterval();
    for (const auto& [itemId, count] : byHand) {
        const double rate = itemId == ItemIds::COIN ? COINS_BY_HAND_A_SECOND : GATHERED_A_SECOND;
        // Gathering runs alongside the jobs, so the longest of them counts, not the sum. 120 coins
        // take 60 seconds, and 30 of a gathered item take 100. Loot adds no time here.
        seconds = std::max(seconds, count / rate);
    }
    return seconds;
}

void Supply::Procure() const {
    // Purchases come before crafts because a bought item may be a material for one of them.
    for (const auto& [goodId, count] : purchases_) {
        Press(GuideContent::MarketBtnUnlock);
        ShopManager::Instance().TryPurchase(goodId, count);
    }
    for (const auto& [itemId, count] : crafts_) {
        Press(GuideContent::CraftBtnUnlock);
        CraftManager::Instance().TryCreatCraft(itemId, count);
    }
}

} // namespace Deepward::Campaign
