/*
 * Keeps the state of an expedition: the party and its bag, the drops, the dead and the goods on
 * sale. Each list is a set of counts per id in the save with a sorted id list beside it, and Add
 * updates the two together. Gains and losses of carried or dropped items go through ChangeAndTell,
 * which raises the events. Collecting moves drops into the bag or the city's store, and SendBack
 * ends the trip by emptying bag and team. Init must come first, since it creates the lists that
 * the lookups with at() rely on.
 */
#include "world/ExploreManager.h"

#include "city/HeroManager.h"
#include "city/OutsideManager.h"
#include "city/ShopManager.h"
#include "city/StoreManager.h"
#include "config/DBManager.h"
#include "config/HeroDBManager.h"
#include "config/ItemDBManager.h"
#include "config/ItemIds.h"
#include "config/ShopDBManager.h"
#include "core/CheatManager.h"
#include "core/CommonSetting.h"
#include "core/Counts.h"
#include "core/EventManager.h"
#include "core/MsgManager.h"
#include "core/save/SaveManager.h"
#include "platform/base/Log.h"

#include <algorithm>

namespace Deepward {

namespace {

/// Items of this type are always carried.
constexpr int SUPPLY_TYPE = 4;
/// Items of this type are carried until the settlement has a magic bag.
constexpr int MATERIAL_TYPE = 2;

// The result is 64 bits wide because a product can outgrow an int: 50000 times 50000 is
// 2500000000.
std::int64_t ReviveCost(int heroId, int num) {
    return Counts::Times(DB().HeroDB->GetReviveCost(heroId), num);
}

void LogItems(std::string text, const ItemDic& items) {
    for (const auto& [itemId, count] : items) {
        text += fmt::format("{0}：{1}\r\n", DB().ItemDB->GetName(itemId), count);
    }
    Log::Info("{}", text);
}

} // namespace

void ExploreManager::Init() {
    enemyId = 0;
    experience = 0;
    InitData();
    // Needs InitData before it, because Carry() throws when its list does not exist yet.
    InitCarryInfo();
    EventManager::Instance().AddEventListener(EventEnum::OnNewItemGet, this,
                                              &ExploreManager::OnNewItemGet);
}

void ExploreManager::Dispose() {
    EventManager::Instance().RemoveEventListeners(this);
}

void ExploreManager::InitData() {
    for (int id = static_cast<int>(ExploreDataType::Carry);
         id <= static_cast<int>(ExploreDataType::Hero); ++id) {
        const auto type = static_cast<ExploreDataType>(id);
        // operator[] creates a list that the save lacks, and SetData derives the sorted ids from
        // the counts again.
        SetData(type, Saved().exploreData[type]);
    }
}

const ItemDic& ExploreManager::ExploreData(ExploreDataType type) const {
    return Saved().exploreData.at(type);
}

const std::vector<int>& ExploreManager::SortedData(ExploreDataType type) const {
    return Saved().sortedExploreData.at(type);
}

void ExploreManager::SetData(ExploreDataType type, ItemDic newData) {
    // Must come before the move, which may leave newData empty.
    Saved().sortedExploreData[type] = Counts::SortedIds(newData, true);
    Saved().exploreData[type] = std::move(newData);
}

void ExploreManager::Add(int id, ExploreDataType type, int num) {
    ItemDic& list = Saved().exploreData.at(type);
    if (!list.contains(id)) {
        Counts::InsertInOrder(Saved().sortedExploreData.at(type), id, true);
    }
    int& count = list[id];
    count = Counts::Changed(count, num);
}

void ExploreManager::ChangeAndTell(int itemId, ExploreDataType type, int change) {
    // Read before Add, which creates the entry. An item used up keeps its entry with a count of 0,
    // so gaining it again does not count as new.
    const bool isNew = !ExploreData(type).contains(itemId);
    const bool carried = type == ExploreDataType::Carry;
    Add(itemId, type, change);
    auto& bus = EventManager::Instance();
    if (isNew) {
        bus.TriggerEvent(carried ? EventEnum::OnNewCarryGet : EventEnum::OnNewDropGet, itemId);
    }
    bus.TriggerEvent(carried ? EventEnum::OnCarryChange : EventEnum::OnDropChange, itemId);
}

std::vector<int> ExploreManager::GetTeamMembers() const {
    std::vector<int> members;
    for (const auto& [heroId, count] : Counts::Positive(Team())) {
        // One element for each unit: a count of 3 for hero 7 adds 7 three times.
        members.insert(members.end(), count, heroId);
    }
    return members;
}

CountInfo ExploreManager::TeamInfo() const {
    return {Counts::Sum(Team()), OutsideManager::Instance().GetOpenMax(OutsideType::Team)};
}

void ExploreManager::InitCarryInfo() {
    carryNum = Counts::Sum(Carry());
}

int ExploreManager::CarryLimit() const {
    return OutsideManager::Instance().GetCarryLimit();
}

void ExploreManager::AddCarry(int itemId, int num) {
    if (num > 0) {
        carryNum = std::min(Counts::Changed(carryNum, num), CarryLimit());
        ChangeAndTell(itemId, ExploreDataType::Carry, num);
    }
}

void ExploreManager::SubCarry(int itemId, int num) {
    if (num > 0) {
        carryNum = Counts::Changed(carryNum, -num);
        ChangeAndTell(itemId, ExploreDataType::Carry, -num);
    }
}

bool ExploreManager::TryCostCarry(int itemId, int num) {
    if (!Carry().contains(itemId) || Carry().at(itemId) < num) {
        return false;
    }
    SubCarry(itemId, num);
    return true;
}

int ExploreManager::Food() const {
    return Counts::Of(Carry(), ItemIds::FOOD);
}

int ExploreManager::HalfBread() const {
    return Saved().halfBread;
}

// Pays for one step and returns false when the party can go no further. One food refills halfBread
// to the Meal value, and each step uses up one: with a value of 3, a food covers the step that
// eats it and the next two. Without food the count runs below 0.
bool ExploreManager::TryCostFood() {
    using CommonSetting::DEATH_MARCH_DISTANCE;
    if (CheatManager::Instance().FreeFood()) {
        return true;
    }
    int& halfBread = Saved().halfBread;
    // Eating is tried first, so food found during a death march resets the count and ends the
    // march.
    if (halfBread <= 0 && TryCostCarry(ItemIds::FOOD, 1)) {
        halfBread = OutsideManager::Instance().GetOpenMax(OutsideType::Meal);
    } else if (halfBread <= -DEATH_MARCH_DISTANCE) {
        return false;
    }
    if (--halfBread < 0) {
        // Shows the steps still left. If the distance were 3, the hungry steps would show 2, 1 and
        // 0, and the next call would return false.
        MsgManager::Instance().PopupTextTip(CommonSetting::STRING_DEATH_MARCH +
                                            std::to_string(halfBread + DEATH_MARCH_DISTANCE));
    }
    return true;
}

bool ExploreManager::Collectable(int itemId) const {
    const int type = DB().ItemDB->GetItemType(itemId);
    const bool hasMagicBag = OutsideManager::Instance().GetOpenMax(OutsideType::MagicBag) > 0;
    return type == SUPPLY_TYPE || (type == MATERIAL_TYPE && !hasMagicBag);
}

void ExploreManager::AddDrop(int itemId, int num) {
    if (num > 0) {
        ChangeAndTell(itemId, ExploreDataType::Drop, num);
    }
}

void ExploreManager::SubDrop(int itemId, int num) {
    if (num > 0) {
        ChangeAndTell(itemId, ExploreDataType::Drop, -num);
    }
}

// The caller keeps num within the dropped count and the free room, as CollectDropAsPossible does.
// An id that was never dropped is ignored.
void ExploreManager::CollectDrop(int itemId, int num) {
    if (num < 0 || !Drop().contains(itemId)) {
        return;
    }
    if (Collectable(itemId)) {
        AddCarry(itemId, num);
    } else {
        // Goes straight to the city, so it takes no room in the bag.
        StoreManager::Instance().Add(itemId, num);
    }
    SubDrop(itemId, num);
}

int ExploreManager::CollectDropAsPossible(int itemId) {
    // The item must have an entry among the drops, or at() throws.
    int num = Drop().at(itemId);
    if (Collectable(itemId)) {
        // With 47 carried of 50 and a drop of 5, 3 are collected and 2 stay on the ground.
        num = std::min(num, CarryLimit() - carryNum);
    }
    CollectDrop(itemId, num);
    return num;
}

void ExploreManager::CollectAllDrops() {
    // Walks a copy of the ids, because collecting raises events whose listeners could change the
    // list. Counts are read afresh for each id, and those at 0 are skipped.
    for (const int itemId : std::vector(SortedDrop())) {
        if (Drop().at(itemId) > 0) {
            CollectDropAsPossible(itemId);
        }
    }
}

void ExploreManager::DropCarry(int itemId, int num) {
    SubCarry(itemId, num);
    AddDrop(itemId, num);
}

bool ExploreManager::TryDropCarry(int itemId, int num) {
    // Throws for an item that has no entry in the bag.
    if (Carry().at(itemId) < num) {
        return false;
    }
    DropCarry(itemId, num);
    return true;
}

bool ExploreManager::TryPurchaseGood(int goodId, int num) {
    return ShopManager::Instance().TryPurchase(goodId, num);
}

void ExploreManager::DelistGood(int goodId) {
    // The good keeps its entry; a count of 0 marks it as off sale.
    Saved().exploreData.at(ExploreDataType::Good).at(goodId) = 0;
    EventManager::Instance().TriggerEvent(EventEnum::OnGoodDelist, goodId);
}

void ExploreManager::OnNewItemGet(int itemId) {
    if (!DB().ItemDB->Unique(itemId)) {
        return;
    }
    // Walks a copy, because DelistGood writes to the live list. Several goods may sell the same
    // unique item, so the search goes on after a match.
    for (const auto& [goodId, onSale] : ItemDic(Goods())) {
        if (DB().ShopDB->GetRow(goodId).item_id() == itemId) {
            DelistGood(goodId);
        }
    }
}

// Adds the whole team to those already dead. It must run before SendBack, which empties the team,
// and once per defeat, since a second call would count the same heroes again.
void ExploreManager::RecordDead() {
    for (const auto& [heroId, count] : Team()) {
        Add(heroId, ExploreDataType::Dead, count);
    }
}

// Checks both the number of dead and the material before anything changes. The hero must have an
// entry among the dead, or at() throws.
bool ExploreManager::TryReviveDead(int heroId, int num) {
    if (Dead().at(heroId) < num ||
        !StoreManager::Instance().HasEnough(ItemIds::REVIVE_MATERIAL, ReviveCost(heroId, num))) {
        return false;
    }
    ReviveDead(heroId, num);
    return true;
}

void ExploreManager::ReviveDead(int heroId, int num) {
    StoreManager::Instance().Sub(ItemIds::REVIVE_MATERIAL, ReviveCost(heroId, num));
    HeroManager::Instance().Add(heroId, num);
    RemoveDead(heroId, num);
}

bool ExploreManager::TryBuryDead(int heroId, int num) {
    if (Dead().at(heroId) < num) {
        return false;
    }
    BuryDead(heroId, num);
    return true;
}

void ExploreManager::BuryDead(int heroId, int num) {
    StoreManager::Instance().Add(ItemIds::BURY_REWARD,
                                 Counts::Times(DB().HeroDB->GetBuryReward(heroId), num));
    RemoveDead(heroId, num);
}

// The shared last step of reviving and burying. The event follows the change, so listeners read
// the new count.
void ExploreManager::RemoveDead(int heroId, int num) {
    Sub(heroId, ExploreDataType::Dead, num);
    EventManager::Instance().TriggerEvent(EventEnum::OnDeadHandle, heroId);
}

// Survivors return to the city with what they carry; otherwise both are lost. Drops and the dead
// are left as they are.
void ExploreManager::SendBack(bool alive) {
    if (alive) {
        StoreManager::Instance().Add(Carry());
        for (const int heroId : GetTeamMembers()) {
            HeroManager::Instance().Add(heroId, 1);
        }
    }
    // The lists are emptied only after the transfer above, which reads them.
    SetData(ExploreDataType::Carry, {});
    SetData(ExploreDataType::Team, {});
}

void ExploreManager::ShowCarry() const {
    LogItems("Carry\r\n", Carry());
}

void ExploreManager::ShowDrop() const {
    LogItems("Drop\r\n", Drop());
}

} // namespace Deepward
