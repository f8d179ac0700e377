/*
 * Keeps the bag's saved item and hero counts in step with the city's stock. Add takes units from
 * the city and Sub returns them, while storeEquivalent records whether the contents as a whole are
 * out. Repick sets that flag and withdraws afresh, SendBack clears it and returns the units, and
 * GetCarry or GetTeam clears it without returning anything. The totals and sorted id lists are
 * derived from the saved counts, and Init rebuilds them.
 */
#include "world/BagManager.h"

#include "city/HeroManager.h"
#include "city/OutsideManager.h"
#include "city/StoreManager.h"
#include "config/DBManager.h"
#include "config/HeroDBManager.h"
#include "config/ItemDBManager.h"
#include "config/ItemIds.h"
#include "core/Counts.h"
#include "core/EventManager.h"
#include "core/save/SaveManager.h"

#include <algorithm>
#include <set>
#include <utility>

namespace Deepward {

namespace {

ItemDic& Contents(bool isItem) {
    return isItem ? Saved().bagItems : Saved().bagHeroes;
}

int Stock(int id, bool isItem) {
    return isItem ? StoreManager::Instance().GetItem(id) : HeroManager::Instance().GetHero(id);
}

void TakeFromCity(int id, bool isItem, int num) {
    if (isItem) {
        StoreManager::Instance().Sub(id, num);
    } else {
        HeroManager::Instance().Sub(id, num);
    }
}

void ReturnToCity(int id, bool isItem, int num) {
    if (isItem) {
        StoreManager::Instance().Add(id, num);
    } else {
        HeroManager::Instance().Add(id, num);
    }
}

int LimitGroupOf(int heroId) {
    return DB().HeroDB->GetRow(heroId).limit_team();
}

} // namespace

void BagManager::Init() {
    // The game may have ended with a packing window open.
    SendBack();
    sortedItems = Counts::SortedIds(Items(), true);
    sortedHeroes = Counts::SortedIds(Heroes(), false);
    Recount();
    auto& bus = EventManager::Instance();
    bus.AddEventListener(EventEnum::OnNewItemGet, this, &BagManager::OnNewItemGet);
    bus.AddEventListener(EventEnum::OnNewHeroRecuit, this, &BagManager::OnNewHeroRecuit);
}

void BagManager::Dispose() {
    ClearData();
    EventManager::Instance().RemoveEventListeners(this);
}

// The saved counts stay; Init sorts their ids again.
void BagManager::ClearData() {
    sortedItems.clear();
    sortedHeroes.clear();
}

bool BagManager::StoreEquivalent() const {
    return Saved().storeEquivalent;
}

const ItemDic& BagManager::Items() const {
    return Contents(true);
}

const ItemDic& BagManager::Heroes() const {
    return Contents(false);
}

int BagManager::GetItem(int itemId) const {
    return Counts::Of(Items(), itemId);
}

int BagManager::GetHero(int heroId) const {
    return Counts::Of(Heroes(), heroId);
}

int BagManager::CarryLimit() const {
    return OutsideManager::Instance().GetCarryLimit();
}

int BagManager::TeamLimit() const {
    return OutsideManager::Instance().GetOpenMax(OutsideType::Team);
}

bool BagManager::CarryReady() const {
    return GetItem(ItemIds::FOOD) > 0;
}

bool BagManager::TryAdd(int id, bool isItem, int num) {
    const auto [packed, limit] = isItem ? CarryInfo() : TeamInfo();
    // Both the city's stock and the free room must cover the whole num, or nothing moves: with 8
    // packed of 10, adding 3 fails because only 2 fit.
    if (Stock(id, isItem) < num || limit - packed < num) {
        return false;
    }
    Add(id, isItem, num);
    return true;
}

bool BagManager::TrySub(int id, bool isItem, int num) {
    if (!Contents(isItem).contains(id) || Contents(isItem).at(id) < num) {
        return false;
    }
    Sub(id, isItem, num);
    return true;
}

// Expects the contents to be out already: it does not set storeEquivalent, and SendBack returns
// nothing while that flag is false.
void BagManager::Add(int id, bool isItem, int num) {
    TakeFromCity(id, isItem, num);
    Entry(id, isItem) += num;
    int& packed = isItem ? carryNum : teamNum;
    packed = std::min(packed + num, isItem ? CarryLimit() : TeamLimit());
}

void BagManager::Sub(int id, bool isItem, int num) {
    ReturnToCity(id, isItem, num);
    int& count = Entry(id, isItem);
    count = Counts::Changed(count, -num);
    int& packed = isItem ? carryNum : teamNum;
    packed = Counts::Changed(packed, -num);
}

void BagManager::Repick() {
    // Puts packed units back before the stock is read; otherwise units that are already out would
    // be taken a second time.
    SendBack();
    Saved().storeEquivalent = true;
    for (const bool isItem : {true, false}) {
        // Walks a copy, because the loop writes to the live list.
        for (const auto& [id, wanted] : ItemDic(Contents(isItem))) {
            const int taken = std::min(wanted, Stock(id, isItem));
            // The count taken replaces the count wanted: with 5 remembered and 3 in stock, 3 are
            // packed and 3 are remembered from then on.
            Contents(isItem)[id] = taken;
            TakeFromCity(id, isItem, taken);
        }
    }
    Recount();
}

void BagManager::SendBack() {
    // The flag is cleared as it is read, so a second call cannot return the same units twice.
    if (!std::exchange(Saved().storeEquivalent, false)) {
        return;
    }
    for (const bool isItem : {true, false}) {
        for (const auto& [id, count] : Counts::Positive(Contents(isItem))) {
            ReturnToCity(id, isItem, count);
        }
    }
}

ItemDic BagManager::GetCarry() {
    // From here the units belong to the party, so a later SendBack must not return them to the
    // city as well.
    Saved().storeEquivalent = false;
    return Counts::Positive(Items());
}

ItemDic BagManager::GetTeam() {
    Saved().storeEquivalent = false;
    return Counts::Positive(Heroes());
}

std::map<ExploreDataType, ItemDic> BagManager::GetCarryAndTeam() const {
    return {{ExploreDataType::Carry, Counts::Positive(Items())},
            {ExploreDataType::Team, Counts::Positive(Heroes())}};
}

bool BagManager::CheckHerolimit(int heroId) const {
    // A group of 0 or less sets no limit.
    return LimitGroupOf(heroId) <= 0 ||
           std::ranges::none_of(HeroManager::Instance().GetLimitGroup(heroId),
                                [this](int rival) { return GetHero(rival) > 0; });
}

bool BagManager::CheckAllHeroLimit() const {
    std::set<int> groups;
    for (const auto& [heroId, count] : Counts::Positive(Heroes())) {
        const int group = LimitGroupOf(heroId);
        // Two units of one hero fail on the count; two heroes of the same group with one unit each
        // fail when the second insert finds the group taken.
        if (group > 0 && (count > 1 || !groups.insert(group).second)) {
            return false;
        }
    }
    return true;
}

int& BagManager::Entry(int id, bool isItem) {
    if (!Contents(isItem).contains(id)) {
        // The id enters the sorted list before operator[] creates its count, because afterwards it
        // would no longer look new.
        AddInOrder(id, isItem);
    }
    return Contents(isItem)[id];
}

int BagManager::AddInOrder(int id, bool isItem) {
    // isItem doubles as the sort direction and must match the flags given to SortedIds in Init.
    return Counts::InsertInOrder(isItem ? sortedItems : sortedHeroes, id, isItem);
}

void BagManager::Recount() {
    carryNum = Counts::Sum(Items());
    teamNum = Counts::Sum(Heroes());
}

void BagManager::OnNewItemGet(int itemId) {
    if (DB().ItemDB->Carriable(itemId)) {
        // Called only for its side effect: the item gets a count of 0 and a place in the sorted
        // list, ready to be packed.
        Entry(itemId, true);
    }
}

} // namespace Deepward
