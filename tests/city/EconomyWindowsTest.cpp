/*
 * Tests the windows where goods, buildings, workers and upgrades are bought or assigned, by
 * pressing their buttons and comparing the stock afterwards. Most tests set an exact stock first,
 * so that the point where it runs out is known in advance. TakeTips empties the list it returns,
 * so each check covers only the messages since the one before. Prices and recipes are read from
 * the tables instead of being written down here.
 */
#include "CityWindowTest.h"
#include "city/BuildManager.h"
#include "city/ShopManager.h"
#include "city/StrengthenManager.h"
#include "city/WorkerManager.h"
#include "config/ItemDBManager.h"
#include "config/ShopDBManager.h"
#include "world/MapManager.h"

#include <limits>

namespace Deepward {
namespace {

using namespace BuildingIds;
using ItemIds::COIN;
using testing::ElementsAre;
using EconomyWindows = CityWindowTest;

constexpr char TOO_LITTLE[] = "所需物品不足";

TEST_F(EconomyWindows, TheMarketTellsEachChangeOfOutcomeOnce) {
    Build({MARKET});
    const auto& good = DB().ShopDB->GetRow(ShopManager::Instance().SortedGoods().front());
    // The coins pay for two of the four presses. Two successes and two refusals give only two
    // tips, because a repeated outcome is not told again.
    Stock(COIN, 2 * good.need1_num());
    Play("press marketBtn\npress buyBtn\npress buyBtn\npress buyBtn\npress buyBtn");
    EXPECT_THAT(TakeTips(), ElementsAre(good.message(), TOO_LITTLE));
    EXPECT_EQ(Held(good.item_id()), 2);
    EXPECT_EQ(TextOf("shopCom/countText"), "拥有：2");
    EXPECT_EQ(TextOf("itemText"), "0/" + std::to_string(good.need1_num()));
}

TEST_F(EconomyWindows, ALongPressBuysNothingAndBulkIsAllOrNothing) {
    Build({MARKET});
    const auto& good = DB().ShopDB->GetRow(ShopManager::Instance().SortedGoods().front());
    // One coin short of a thousand pieces: the bulk button buys nothing rather than 999. A hundred
    // pieces then leave 900 prices less that one coin. The long press before it must not have
    // bought anything either, or the count would not be 0.
    Stock(COIN, 1000 * good.need1_num() - 1);
    Play("press marketBtn");
    Hold("buyBtn", 0.5);
    Play("press kiloBtn");
    EXPECT_EQ(Held(good.item_id()), 0);
    Play("press hundredBtn");
    EXPECT_EQ(Held(good.item_id()), 100);
    EXPECT_EQ(Held(COIN), 900 * good.need1_num() - 1);
    Play("press goodList/2");
    EXPECT_FALSE(Shows("hundredBtn"));
}

TEST_F(EconomyWindows, AGoodThatArrivesInTheOpenMarketIsMarkedNew) {
    Build({MARKET});
    Play("press marketBtn");
    // The map is unlocked while the window is open, so the list has to take in the new good by
    // itself. It is found at the end of SortedGoods. Selecting it clears its mark, and with that
    // the mark on the building.
    MapManager::Instance().UnlockMap(2);
    const std::string cell =
        "goodList/" + std::to_string(ShopManager::Instance().SortedGoods().back());
    EXPECT_TRUE(Shows(cell + "/itemCom/redDot"));
    Play("press " + cell);
    EXPECT_FALSE(Shows(cell + "/itemCom/redDot"));
    Play("press closeBtn");
    EXPECT_FALSE(Shows("marketBtn/nameCom/redDot"));
}

TEST_F(EconomyWindows, TheWarehouseSellsTheChosenAmountAndFollowsTheStock) {
    Build({WAREHOUSE});
    Stock(WOOD, 40);
    // The first press of sellBtn only opens the choice of an amount, so the 40 pieces are still
    // there. Dragging to the right end chooses them all.
    Play("press storeBtn\npress itemList/30002\npress sellBtn\nwait 0.3");
    EXPECT_EQ(Held(WOOD), 40);
    Play("drag 80 446 600 446 0.2");
    EXPECT_EQ(TextOf("numText"), "40");
    // The chosen amount may not exceed the stock: when 40 falls to 25 behind the open window, the
    // number follows, and the sale pays for 25.
    Stock(WOOD, 25);
    EXPECT_EQ(TextOf("numText"), "25");
    Play("press sellBtn");
    EXPECT_EQ(Held(WOOD), 0);
    EXPECT_EQ(Held(COIN), 25 * DB().ItemDB->GetRow(WOOD).value());
    EXPECT_FALSE(Shows("itemList/30002"));

    Stock(ItemIds::FOOD, 1);
    Stock(ItemIds::BURY_REWARD, 1);
    // Of the two items only the food appears under this filter. The burial reward is found under
    // modeZeroBtn and has no sell button.
    Play("press modeThreeBtn");
    EXPECT_TRUE(Shows("itemList/30006/itemCom/redDot"));
    EXPECT_FALSE(Shows("itemList/30021"));
    Play("press modeZeroBtn\npress itemList/30021");
    EXPECT_FALSE(Shows("sellBtn"));
}

TEST_F(EconomyWindows, AHugeSaleFillsThePurseInsteadOfWrapping) {
    constexpr int MOST = std::numeric_limits<int>::max();
    Build({WAREHOUSE});
    // The stock is the largest int, so its price can go beyond what an int holds. The coins must
    // stop at that limit while the whole stock is still taken.
    Stock(ItemIds::FOOD, MOST);
    Play(R"(press storeBtn
            press itemList/30006
            press sellBtn
            wait 0.3
            drag 80 446 600 446 0.2
            press sellBtn)");
    EXPECT_EQ(Held(ItemIds::FOOD), 0);
    EXPECT_EQ(Held(COIN), MOST);
}

TEST_F(EconomyWindows, HousesAreBuiltInTurnUntilOneWaitsForAMap) {
    const BuildManager& city = BuildManager::Instance();
    // Without materials the press only gives a tip. Taking it here also clears the list for the
    // check of the two building messages below.
    Play("press immulateBtn\npress constructBtn\npress constructCom/constructBtn");
    EXPECT_THAT(TakeTips(), ElementsAre(TOO_LITTLE));
    EXPECT_FALSE(Shows("buildList/20001"));

    for (const int itemId : {COIN, WOOD, 30003}) {
        Stock(itemId, 100'000);
    }
    // The first press builds the warehouse, which puts 20046 on offer with a mark; the second,
    // after 20001 is chosen, builds the first house. The window then moves on to the house of
    // level 2.
    Play("press constructCom/constructBtn");
    EXPECT_TRUE(Shows("buildList/20046/itemCom/redDot"));
    Play("press buildList/20001\npress constructCom/constructBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("建造了仓库", "建造了茅草屋"));
    EXPECT_EQ(TextOf("constructCom/nameText"), "木屋(Lv.2)");

    Play("press constructCom/constructBtn");
    // Confirms the premise: after level 2 the next house is still locked. Its button is missing
    // until map 2 opens, although the materials are there.
    ASSERT_FALSE(city.IsUnlocked(city.DisplayedHouseInfo().buildingId));
    EXPECT_FALSE(Shows("constructCom/constructBtn"));
    MapManager::Instance().UnlockMap(2);
    Play("press constructCom/constructBtn");
    EXPECT_EQ(city.CurHouseInfo().level, 3);
}

TEST_F(EconomyWindows, HoldingTheCraftButtonWorksUntilTheMaterialsRunOut) {
    constexpr int CART = 32001;
    Build({CRAFTING});
    // Wheat for exactly four portions: the held button makes four, then fails. Both the success
    // and the failure are told once, however often the button repeats.
    Stock(WHEAT, 4 * DB().ItemDB->GetMaterial(ItemIds::FOOD).at(WHEAT));
    Play("press craftBtn\npress craftList/30006");
    Hold("createBtn", 1);
    EXPECT_EQ(Held(ItemIds::FOOD), 4);
    EXPECT_THAT(TakeTips(), ElementsAre(DB().ItemDB->GetRow(ItemIds::FOOD).message(), TOO_LITTLE));

    // Materials for two carts are in stock, yet only one is made, so it is not the materials that
    // stop the held button. The recipe leaves the list once the cart is owned.
    for (const auto& [itemId, count] : DB().ItemDB->GetMaterial(CART)) {
        Stock(itemId, 2 * count);
    }
    Play("press craftList/32001");
    Hold("createBtn", 1);
    EXPECT_EQ(Held(CART), 1);
    EXPECT_FALSE(Shows("createBtn"));
    EXPECT_FALSE(Shows("craftList/32001"));
}

TEST_F(EconomyWindows, WorkersAreAssignedByHoldingAndKeptInPlans) {
    Build({WAREHOUSE, WORKER_ALLOCATION});
    const int total = WorkerManager::Instance().TotalWorker();
    Play("press rightPageBtn\npress allocateBtn\npress 面包师/addBtn");
    // The baker already has one worker, so holding the button gives the woodcutter the remaining
    // total - 1 and leaves 0 at rest.
    Hold("伐木工/addBtn", 1);
    EXPECT_EQ(TextOf("伐木工/countText"), std::to_string(total - 1));
    EXPECT_EQ(TextOf("allocationCom/infoText"), "民众：0/" + std::to_string(total));
    EXPECT_EQ(TextOf("伐木工/inputText"), "- 消耗：无");
    EXPECT_THAT(TextOf("面包师/inputText"), testing::StartsWith("- 消耗：麦穗 -"));

    // Each plan has its own assignment: the second starts empty, and going back to the first
    // restores its workers and its yield.
    Play("press bPlanBtn");
    EXPECT_EQ(TextOf("面包师/countText"), "0");
    EXPECT_TRUE(Sees("还没有产出"));
    Play("press aPlanBtn\npress closeBtn");
    EXPECT_TRUE(Shows(std::to_string(WorkerManager::Instance().GetProduce(WHEAT))));
    Play("press allocateBtn\npress resetBtn");
    EXPECT_EQ(WorkerManager::Instance().RestWorker(), total);
}

TEST_F(EconomyWindows, StrengtheningRisesToItsLastLevel) {
    Build({WAREHOUSE, WORLD_BOSS});
    Play("press rightPageBtn\npress strengthenBtn\npress typeList/4\npress posBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("道具不足"));
    EXPECT_FALSE(Sees("英雄攻击："));

    Stock(ItemIds::STRENGTHEN_MATERIAL, 1'000'000);
    EXPECT_TRUE(Shows("typeList/4/itemCom/redDot"));
    // The button disappears at the last level, which ends the loop. It stays when material is
    // lacking, as the first press showed, so the stock must be large enough for every level.
    while (Shows("posBtn")) {
        Play("press posBtn");
    }
    const std::vector<std::string> tips = TakeTips();
    EXPECT_EQ(tips.front(), "「锋芒」提升至1级");
    EXPECT_EQ(tips.back(), "「锋芒」提升至最高级");
    const int bonus = StrengthenManager::Instance().GetValue(StrengthenType::Attack);
    EXPECT_TRUE(Sees("英雄攻击：+" + std::to_string(bonus)));
    EXPECT_FALSE(Shows("typeList/4/itemCom/redDot"));
}

} // namespace
} // namespace Deepward
