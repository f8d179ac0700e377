/*
 * Covers the settlement's economy: the store, the shop, buildings, crafting, strengthening, tasks
 * and heroes. A typical test puts goods into the store, shows that an incomplete payment is
 * refused, completes it, and then checks what was taken, given and announced. Restart is called in
 * the middle of several tests to prove that the state comes back from the save. Prices and
 * conditions are read from the tables, while the ids written out here pick rows with particular
 * properties, so changing those rows can upset a test.
 */
#include "city/BuildManager.h"
#include "city/BuildRequireManager.h"
#include "city/CraftManager.h"
#include "city/HeroManager.h"
#include "city/OutsideManager.h"
#include "city/ShopManager.h"
#include "city/StoreManager.h"
#include "city/StrengthenManager.h"
#include "city/TaskManager.h"
#include "config/BuildingDBManager.h"
#include "config/BuildingIds.h"
#include "config/DBManager.h"
#include "config/HeroDBManager.h"
#include "config/ItemDBManager.h"
#include "config/ItemIds.h"
#include "config/ShopDBManager.h"
#include "config/StrengthenDBManager.h"
#include "config/TaskDBManager.h"
#include "core/Counts.h"
#include "platform/base/Clock.h"
#include "support/rules/RulesTest.h"
#include "world/ExploreManager.h"
#include "world/MapManager.h"

#include <limits>

namespace Deepward {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int WOOD = 30002;
constexpr int STONE = 30003;
constexpr int FIRST_CART = 32001;
constexpr int SECOND_CART = 32002;
// Item counts must stop at this value instead of wrapping round to a negative one.
constexpr int MOST = std::numeric_limits<int>::max();

class CityTest : public RulesTest {
protected:
    // The managers are singletons, and the tests keep using these references across a restart.
    StoreManager& store = StoreManager::Instance();
    BuildManager& builds = BuildManager::Instance();
    ShopManager& shop = ShopManager::Instance();
    CraftManager& crafts = CraftManager::Instance();
    HeroManager& heroes = HeroManager::Instance();
};

TEST_F(CityTest, AnItemIsAnnouncedBeforeItIsCountedAndStaysOwnedAtZero) {
    std::vector<int> countsWhenNew;
    const Object listener;
    // Reads the store from inside the event, so the zeros below prove that the announcement comes
    // before the count is raised.
    EventManager::Instance().AddEventListener(
        EventEnum::OnNewItemGet,
        Callback<int>(&listener, [&](int id) { countsWhenNew.push_back(store.GetItem(id)); }));
    Heard<int> changes(EventEnum::OnItemChange);
    Heard<> coinChanges(EventEnum::OnCoinChange);

    // Only three of the five entries count as new: an amount of 0 and the id 12345 are passed over
    // without any event.
    store.Add({{STONE, 3}, {ItemIds::COIN, 5}, {WOOD, 1}, {ItemIds::FOOD, 0}, {12345, 9}});
    // Takes more than there is: the count stops at 0 and the change is still announced. Taking
    // food that was never owned announces nothing.
    store.Sub(STONE, 10);
    store.Sub(ItemIds::FOOD, 1);

    EXPECT_THAT(countsWhenNew, ElementsAre(0, 0, 0));
    EXPECT_THAT(changes.Values(), ElementsAre(STONE, ItemIds::COIN, WOOD, STONE));
    EXPECT_EQ(coinChanges.Count(), 1);
    EXPECT_TRUE(store.HasEnough(ItemIds::FOOD, 0));
    // Having at least 0 is true even of an item never owned, but taking 0 of it still fails.
    EXPECT_FALSE(store.TrySub(ItemIds::FOOD, 0));
    Restart();
    EXPECT_TRUE(store.Owned(STONE));
    EXPECT_EQ(store.GetItem(STONE), 0);
    EXPECT_THAT(store.SortedItems(), ElementsAre(WOOD, STONE));
}

TEST_F(CityTest, HugePricesAndCountsDoNotWrap) {
    const auto& good = DB().ShopDB->GetRow(shop.SortedGoods().front());
    store.Add(good.need1(), MOST);
    // Both the product and the sum exceed the range of int, and both must stop at the maximum.
    store.Add(good.need1(), Counts::Times(MOST, 3));
    EXPECT_EQ(store.GetItem(good.need1()), MOST);

    const int affordable = MOST / good.need1_num();
    // One more than the funds allow would cost more than an int can hold. A price that wrapped
    // round to a negative number would look affordable.
    EXPECT_FALSE(shop.TryPurchase(good.shop_id(), affordable + 1));
    EXPECT_FALSE(store.Owned(good.item_id()));
    EXPECT_TRUE(shop.TryPurchase(good.shop_id(), affordable));
    EXPECT_EQ(store.GetItem(good.item_id()), affordable);
    EXPECT_EQ(store.GetItem(good.need1()), MOST % good.need1_num());
}

TEST_F(CityTest, MapsBringGoodsAndAnOwnedUniqueItemIsNotSoldAgain) {
    constexpr int SHOP_POINT = 147;
    constexpr int HANDBOOK_GOOD = 19;
    Heard<int> onSale(EventEnum::OnGoodSale);
    // Registered before the map is unlocked, or the goods it brings would go unheard.
    MapManager::Instance().UnlockMap(2);
    ASSERT_GT(onSale.Count(), 0);
    for (const int goodId : onSale.Values()) {
        EXPECT_EQ(DB().ShopDB->GetRow(goodId).unlock_map(), 2);
        EXPECT_TRUE(shop.Purchasable(goodId));
    }
    const std::vector<int> shelf = shop.SortedGoods();
    Restart();
    EXPECT_EQ(shop.SortedGoods(), shelf);

    auto& party = ExploreManager::Instance();
    // Hands the party the goods of one shop point, so the purchase below can be seen both in the
    // party's view and in the shop's.
    party.SetData(ExploreDataType::Good, shop.GetGoodsInShopPoint(SHOP_POINT));
    EXPECT_TRUE(party.Purchasable(HANDBOOK_GOOD));
    store.Add(ItemIds::COIN, 100'000);
    EXPECT_TRUE(shop.TryPurchase(HANDBOOK_GOOD, 1));
    EXPECT_FALSE(party.Purchasable(HANDBOOK_GOOD));
    // The sold item stays listed with a stock of 0; at() would throw if it had been removed.
    EXPECT_EQ(shop.GetGoodsInShopPoint(SHOP_POINT).at(HANDBOOK_GOOD), 0);
}

TEST_F(CityTest, GiftCooldownsAndTreasuresOutlastARestart) {
    EXPECT_EQ(shop.GetGiftCooldown(7, 3600), 0);
    shop.ResetGiftCooldown(7);
    shop.RecordTreasure(3);
    // The 600 seconds of the restart count towards the wait, so 3600 - 600 = 3000 remain.
    Restart(600);
    EXPECT_FLOAT_EQ(shop.GetAllGiftCooldown({{7, 3600.0F}}).at(7), 3000);
    // One treasure is on record, which uses up a limit of 1 but not a limit of 2.
    EXPECT_FALSE(shop.CheckTreasure(3, 1));
    EXPECT_TRUE(shop.CheckTreasure(3, 2));
    // One second more than what is left, and the result stops at 0 instead of going negative.
    Clock::Advance(3001); // The device's clock alone.
    EXPECT_EQ(shop.GetGiftCooldown(7, 3600), 0);
}

TEST_F(CityTest, ConstructionPaysInFullOrNotAtAll) {
    Build(BuildingIds::WAREHOUSE);
    const ItemDic cost = DB().BuildingDB->GetCost(BuildingIds::FIRST_HOUSE);
    const auto [shortItem, needed] = cost.back();
    auto& watch = BuildRequireManager::Instance();
    Heard<int> flips(EventEnum::OnBuildingRequireStatusChange);
    // Pays the first kind in full and leaves the last one short by a single unit. This relies on
    // the house costing exactly two kinds of item, since that unit alone must complete the price.
    store.Add({cost.front(), {shortItem, needed - 1}});
    EXPECT_FALSE(watch.CheckRequireStatus(BuildingIds::FIRST_HOUSE));
    EXPECT_FALSE(builds.TryConstruct(BuildingIds::FIRST_HOUSE));
    // The refused attempt must not have taken the part that could be paid.
    EXPECT_EQ(store.GetItem(cost.front().first), cost.front().second);

    store.Add(shortItem, 1);
    EXPECT_TRUE(watch.CheckRequireStatus(BuildingIds::FIRST_HOUSE));
    EXPECT_GT(watch.ValidCount(), 0);
    EXPECT_TRUE(builds.TryConstruct(BuildingIds::FIRST_HOUSE));
    EXPECT_EQ(store.GetItem(shortItem), 0);
    EXPECT_EQ(watch.ValidCount(), 0);
    // The first change comes when the last unit arrives, the second when the payment empties the
    // store again.
    EXPECT_THAT(flips.Values(), Contains(BuildingIds::FIRST_HOUSE).Times(2));
}

TEST_F(CityTest, ABuildingUnlocksWithTheLastOfItsConditions) {
    constexpr int MINE = 20023;
    const auto& row = DB().BuildingDB->GetRow(MINE);
    auto& world = MapManager::Instance();
    Heard<int> unlocked(EventEnum::OnBuildingUnlock);
    Build(row.unlock_building());
    world.SetMap(row.unlock_map(), true, true);
    // The building and the map are in place but the point is not captured yet. Capturing it as the
    // last condition must unlock the mine, once, without building it.
    EXPECT_FALSE(builds.IsUnlocked(MINE));
    GoTo(row.unlock_point());
    world.SetCurPointStatus(PointStatus::Capture);
    EXPECT_THAT(unlocked.Values(), Contains(MINE).Times(1));
    EXPECT_THAT(builds.SortedBuildings(), Contains(MINE));
    EXPECT_FALSE(builds.HasConstructed(MINE));
}

TEST_F(CityTest, HousesFormAChainThatRaisesTheSettlement) {
    auto& outside = OutsideManager::Instance();
    Heard<OutsideType> raised(EventEnum::OnOutsideLevelUp);
    // The warehouse stands for level 0 of the chain, before any house is built.
    EXPECT_EQ(builds.CurHouseInfo(), (HouseInfo{BuildingIds::WAREHOUSE, 0}));
    for (int level = 1; level <= builds.MaxHouseInfo().level; ++level) {
        ASSERT_EQ(builds.DisplayedHouseInfo().level, level);
        Build(builds.DisplayedHouseInfo().buildingId);
        EXPECT_EQ(outside.GetCurLevel(OutsideType::Worker), level + 1);
    }
    Restart();
    // One event per house and none from the restart, so loading must not announce the levels
    // again.
    EXPECT_THAT(raised.Values(), Contains(OutsideType::Worker).Times(builds.MaxHouseInfo().level));
    EXPECT_EQ(builds.DisplayedHouseInfo(), builds.MaxHouseInfo());
    EXPECT_TRUE(outside.IsLevelMax(OutsideType::Worker));
    // A house replaced by its successors leaves the list of buildings.
    EXPECT_THAT(builds.SortedBuildings(), Not(Contains(BuildingIds::FIRST_HOUSE)));

    // The better cart is handed over first, so the level must not depend on the order of arrival.
    store.Add({{SECOND_CART, 1}, {FIRST_CART, 1}});
    EXPECT_EQ(outside.GetCurLevel(OutsideType::Team), 3);
}

TEST_F(CityTest, CraftingAUniqueItemDelistsItAndOpensTheNext) {
    MapManager::Instance().UnlockMap(2);
    EXPECT_THAT(crafts.SortedCrafts(), Not(Contains(SECOND_CART)));
    EXPECT_FALSE(crafts.TryCreatCraft(FIRST_CART, 1));
    store.Add(DB().ItemDB->GetMaterial(FIRST_CART));
    EXPECT_TRUE(crafts.TryCreatCraft(FIRST_CART, 1));
    // The second pass repeats the checks on the restarted game, so the delisting and the newly
    // opened craft must both come from the save.
    for (int start = 0; start < 2; ++start) {
        EXPECT_FALSE(crafts.Craftable(FIRST_CART));
        EXPECT_TRUE(crafts.Craftable(SECOND_CART));
        Restart();
    }
}

TEST_F(CityTest, CraftingManyMultipliesMaterialsAndByProduct) {
    constexpr int INGOT = 30030;
    const ItemDic materials = DB().ItemDB->GetMaterial(INGOT);
    store.Add(materials);
    store.Add(materials);
    // Materials for two pieces are in the store, so three are refused and nothing may be taken, or
    // the order for two would fail.
    EXPECT_FALSE(crafts.TryCreatCraft(INGOT, 3));
    EXPECT_TRUE(crafts.TryCreatCraft(INGOT, 2));
    const auto [rewardId, rewardCount] = DB().ItemDB->GetReward(INGOT);
    EXPECT_EQ(store.GetItem(INGOT), 2);
    EXPECT_EQ(store.GetItem(rewardId), 2 * rewardCount);
    EXPECT_EQ(store.GetItem(materials.front().first), 0);
}

TEST_F(CityTest, StrengtheningCostsEachLevelUpToTheLast) {
    constexpr auto ATTACK = StrengthenType::Attack;
    auto& strengthen = StrengthenManager::Instance();
    int level = 0;
    while (!strengthen.IsLevelMax(ATTACK)) {
        // Leaves the store one short of the next level. This works on each pass because the
        // upgrade before it spent exactly its price and left nothing.
        store.Add(ItemIds::STRENGTHEN_MATERIAL, DB().StrengthenDB->GetNeed(ATTACK, ++level) - 1);
        ASSERT_FALSE(strengthen.TryUpgrade(ATTACK));
        store.Add(ItemIds::STRENGTHEN_MATERIAL, 1);
        EXPECT_TRUE(strengthen.IsNeedEnough(ATTACK) && strengthen.HasEnoughNeed());
        ASSERT_TRUE(strengthen.TryUpgrade(ATTACK));
        EXPECT_FALSE(strengthen.HasEnoughNeed());
    }
    // Removes price as a reason, so the refusal after the restart comes from the level limit.
    store.Add(ItemIds::STRENGTHEN_MATERIAL, MOST);
    Restart();
    EXPECT_FALSE(strengthen.TryUpgrade(ATTACK));
    EXPECT_EQ(strengthen.GetValue(ATTACK), DB().StrengthenDB->GetRow(ATTACK, level).ATK_bonus());
}

TEST_F(CityTest, EveryTaskOfTheChainCompletesOnItsNeedsAndPays) {
    auto& tasks = TaskManager::Instance();
    auto& world = MapManager::Instance();
    // Visits the maps in order from 1 and captures the point on the map that contains it. The
    // condition is tested before each map, so a point already dealt with costs no visit at all.
    const auto capture = [&](int pointId) {
        for (int mapId = 1; !world.MeetsPointCondition(pointId); ++mapId) {
            world.SetMap(mapId, true, true);
            for (const auto& [cell, id] : world.CurMap().points) {
                if (id == pointId) {
                    world.MoveTo(cell);
                    world.SetCurPointStatus(PointStatus::Capture);
                }
            }
        }
    };
    EXPECT_EQ(tasks.CurTaskStatus(), TaskStatus::Executing);
    std::size_t claimed = 0;
    while (tasks.CurTaskStatus() != TaskStatus::Rewarded) {
        // Restarts before the first task and after every tenth claim, so the chain is also picked
        // up from the save along the way.
        if (claimed % 10 == 0) {
            Restart();
        }
        const auto& task = DB().TaskDB->GetRow(tasks.CurTaskId());
        store.Add(task.need_item(), 1);
        heroes.Add(task.need_hero(), 1);
        // Some needs are already met by earlier tasks, and a building must not be built a second
        // time.
        if (!builds.MeetsBuildingCondition(task.need_building())) {
            Build(task.need_building());
        }
        capture(task.need_point());
        ASSERT_EQ(tasks.CurTaskStatus(), TaskStatus::Complete) << task.task_id();
        // Taken after the needed item was added, so the difference is the reward alone even if
        // both are the same item.
        const int before = store.GetItem(task.award_item());
        tasks.GetTaskReward();
        EXPECT_EQ(store.GetItem(task.award_item()), before + task.award_num());
        ++claimed;
    }
    // The chain must pass through each row of the table, leaving none out.
    EXPECT_EQ(claimed, DB().TaskDB->GetAll().size());
}

TEST_F(CityTest, ASavedRewardedTaskStaysSoThoughItHasASuccessor) {
    auto& tasks = TaskManager::Instance();
    const int first = tasks.CurTaskId();
    // Written straight into the save, because claiming the reward in the game would move on to the
    // next task.
    Saved().curTaskStatus = TaskStatus::Rewarded;
    Restart();

    EXPECT_TRUE(tasks.HasNextTask());
    EXPECT_EQ(tasks.CurTaskId(), first);
    EXPECT_EQ(tasks.CurTaskStatus(), TaskStatus::Rewarded);
}

TEST_F(CityTest, AHeroIsAnnouncedBeforeHeIsCountedAndIsSoldAgainWhileAway) {
    constexpr int RECRUIT = 10000;
    std::vector<int> countsWhenNew;
    const Object listener;
    EventManager::Instance().AddEventListener(
        EventEnum::OnNewHeroRecuit,
        Callback<int>(&listener, [&](int id) { countsWhenNew.push_back(heroes.GetHero(id)); }));

    // The recruit joins and leaves with the party, so none stays at home and he can be bought
    // again.
    SetOut({}, {{RECRUIT, 1}});
    EXPECT_THAT(countsWhenNew, ElementsAre(0));
    EXPECT_TRUE(heroes.CheckHeroPurchasble(RECRUIT));
}

TEST_F(CityTest, AnUpgradeUsesItsPredecessorAndBarsTheLineFromTheGemShop) {
    constexpr int RECRUIT = 10000;
    constexpr int WARRIOR = 10001;
    store.Add(DB().HeroDB->GetNeedItems(WARRIOR));
    // The items alone do not suffice; the upgrade also needs a recruit to turn into a warrior.
    EXPECT_FALSE(heroes.TryRecuit(WARRIOR, 1));
    EXPECT_TRUE(heroes.CheckHeroPurchasble(RECRUIT));

    store.Add(DB().HeroDB->GetNeedItems(RECRUIT));
    EXPECT_TRUE(heroes.TryRecuit(RECRUIT, 1));
    EXPECT_TRUE(heroes.TryRecuit(WARRIOR, 1));
    // The upgrade used up the recruit, whose entry stays at 0 and still appears in the sorted
    // list, after the warrior.
    EXPECT_EQ(heroes.Heroes(), (ItemDic{{RECRUIT, 0}, {WARRIOR, 1}}));
    EXPECT_THAT(heroes.SortedHeroes(), ElementsAre(WARRIOR, RECRUIT));
    EXPECT_EQ(Counts::Sum(store.Items()), 0);
    // Owning the upgraded hero keeps his predecessor off sale although the recruit's own count is
    // 0.
    EXPECT_FALSE(heroes.CheckHeroPurchasble(RECRUIT));

    // Takes more than there are, so the count stops at 0 and the line is open again.
    heroes.Sub(WARRIOR, 5);
    EXPECT_TRUE(heroes.CheckHeroPurchasble(RECRUIT));
    // A fallen warrior of the party bars the line as well, though none is left at home.
    ExploreManager::Instance().Add(WARRIOR, ExploreDataType::Dead, 1);
    EXPECT_FALSE(heroes.CheckHeroPurchasble(RECRUIT));
}

} // namespace

} // namespace Deepward
