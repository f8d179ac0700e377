/*
 * Visits the kinds of points that a party meets: lairs, camps, shops, portals, arenas and others.
 * SetUp has already led one recruit with ten bread out of the city, so a test starts by stepping
 * on its point, often with a status that stands for an earlier visit. Many tests end with
 * ExpectFreeToWalk, which shows that the closed window has given the controls back. It leaves the
 * party one cell above the point, and a step down then visits the point again.
 */
#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "config/MapDBManager.h"
#include "config/MapPointDBManager.h"
#include "config/ShopDBManager.h"
#include "core/CommonSetting.h"
#include "core/GuideManager.h"
#include "platform/render/DecodedPictures.h"
#include "world/WorldTest.h"
#include "world/windows/UICollectPoint.h"
#include "world/windows/UIPoint.h"

namespace Deepward {
namespace {

constexpr int PORTAL = 101;
constexpr int CEMETERY = 102;
constexpr int CAMP = 121;
constexpr int LOCKED_LAIR = 124;
constexpr int SEAL = 125;
constexpr int ARENA = 126;
constexpr int SHOP = 147;
constexpr int BAR = 167;
constexpr int TREE = 716;
constexpr int SERIES = 774;
constexpr int LAIR_KEY = 30040;

class Points : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SetOut();
    }

    void ExpectFreeToWalk() {
        const Cell before = Maps().CurPos();
        Step("Up");
        EXPECT_NE(Maps().CurPos(), before);
    }

    static void SetEnergy(int energy) {
        // Change takes a difference, not a new value: to get from 100 to 39 it is given -61.
        Store().Change(ItemIds::ENERGY, energy - Store().GetItem(ItemIds::ENERGY));
    }
};

TEST_F(Points, TheKeyboardCannotWalkThePartyOutFromUnderAWindow) {
    for (const int pointId : {SHOP, BAR, CEMETERY, PORTAL, CAMP}) {
        SCOPED_TRACE(pointId);
        // The camp is visited as already captured, so that its button leads to the reward and not
        // to a fight.
        StepOn(pointId, pointId == CAMP ? PointStatus::Capture : PointStatus::Default);
        Play("press posBtn");
        EXPECT_FALSE(IsOpen<UIPoint>());
        // The point's own window has closed by now, so it is the window opened from it that must
        // hold the party.
        Step("Down");
        ASSERT_EQ(Maps().CurPoint(), pointId);
        Play("press closeBtn");
        ExpectFreeToWalk();
    }
}

TEST_F(Points, ALockTakesItsKeyOnceAndLeavingEndsTheClimb) {
    StepOn(LOCKED_LAIR, PointStatus::Locked);
    Play("press 进入(需要铜钥匙)\nuntil 所需道具不足");
    Party().AddCarry(LAIR_KEY, 1);
    Play("press posBtn\nuntil (第一层)\npress negBtn");
    EXPECT_EQ(Maps().CurFloor(), 0);
    ExpectFreeToWalk();
    Step("Down");
    // No second key was given, so the lock has stayed open since the first visit.
    Play("press 进入\nuntil (第一层)");
}

TEST_F(Points, LootIsTakenAsFarAsItFitsAndAKeyItemCannotBeLeft) {
    constexpr int WOOD = 30002;
    // Fills the bag to one below its limit. The step onto the camp then eats a bread, which leaves
    // room for two, so a single press on the found bread takes two of it.
    Party().AddCarry(WOOD, Party().CarryLimit() - Party().CarryInfo().count - 1);
    StepOn(CAMP, PointStatus::Capture);
    Play("press posBtn");
    const int found = Party().Drop().at(ItemIds::FOOD);
    Play("press dropList/30006");
    EXPECT_EQ(TextOf("dropList/30006/priceText"), std::to_string(found - 2));
    // Each press puts one wood back among the loot, where there was none before.
    Play("press carryList/30002\npress carryList/30002");
    EXPECT_EQ(TextOf("dropList/30002/priceText"), "2");
    Play("press quitBtn");
    ExpectFreeToWalk();
    Step("Down");
    EXPECT_FALSE(IsOpen<UIPoint>()) << "the reward is given once a visit";

    const auto& items = DB().ItemDB->GetAll();
    const auto key =
        std::ranges::find_if(items, [](const auto& item) { return item.mustclaw() > 0; });
    // The loot is set by hand and its window opened directly, so no point has to drop such an
    // item. The first press on quitBtn is refused; it closes the window only after everything is
    // taken.
    Party().SetData(ExploreDataType::Drop, {{key->id(), 1}});
    UIManager::Instance().PopupView<UICollectPoint>();
    Play("press quitBtn\nuntil 请拾取重要物品\npress allBtn\npress quitBtn");
    EXPECT_FALSE(IsOpen<UICollectPoint>());
}

TEST_F(Points, AShopSellsIntoTheWarehouseAndAUniqueGoodOnlyOnce) {
    const auto& key = DB().ShopDB->GetRow(18);
    const auto& book = DB().ShopDB->GetRow(19);
    // Exactly the price of both goods, so the second purchase spends the last coin.
    Store().Change(ItemIds::COIN,
                   key.need1_num() + book.need1_num() - Store().GetItem(ItemIds::COIN));
    StepOn(SHOP);
    // Nothing is chosen before the first purchase: the window opens with this good selected.
    Play("press posBtn\npress buyBtn\nuntil " + key.message());
    EXPECT_EQ(Store().GetItem(key.item_id()), 1);
    Play("press " + book.name() + "\npress buyBtn\nuntil " + book.message());
    EXPECT_FALSE(Shows("buyBtn"));
}

TEST_F(Points, ABarsRecruitGoesToTheCity) {
    constexpr int REFUGEES_FIRE = 423;
    constexpr int REFUGEE = 10040;
    StepOn(REFUGEES_FIRE);
    Play("press posBtn\npress heroList/10040\npress confirmBtn");
    EXPECT_EQ(Roster().GetHero(REFUGEE), 1);
    // The recruit joins the roster at home, not the team that is on its way.
    EXPECT_FALSE(Party().Team().contains(REFUGEE));
}

TEST_F(Points, APortalAndAnOpenSealLeadToOtherMaps) {
    StepOn(SEAL, PointStatus::Capture);
    Play("press 离开");
    for (const int mapId : {2, 3, CommonSetting::SPECIAL_MAP_ID}) {
        Maps().UnlockMap(mapId);
    }
    // A new seal one cell further right. With map 2 unlocked, its window now offers the way there.
    StepOn(SEAL, PointStatus::Capture);
    Play("press 传送至下一张地图");
    AwaitArrival();
    EXPECT_EQ(Maps().CurMapId(), 2);
    EXPECT_TRUE(Sees("灰岩丘陵"));

    StepOn(PORTAL);
    Play("press posBtn");
    // The portal leaves out the map that the party stands on, though it is unlocked.
    EXPECT_FALSE(Sees("2.灰岩丘陵"));
    EXPECT_FALSE(Sees("97."));
    Play("press 1.雾林");
    AwaitArrival();
    EXPECT_EQ(Maps().CurMapId(), 1);
    EXPECT_EQ(OffCentre(), (Cell{0, 0}));
    ExpectFreeToWalk();
}

// Going in shows every other map's banner at once, so they are decoded while its page is read.
TEST_F(Points, APortalsPageHasTheBannersOfTheMapsItLeadsToDecoded) {
    for (const int mapId : {2, 3}) {
        Maps().UnlockMap(mapId);
    }
    constexpr std::size_t ROOM = 8 << 20;
    // The pictures drawn on screen from here on: the last made with workers.
    DecodedPictures onScreen(ROOM, 1);
    const auto banner = [](int mapId) { return Sprite::Load(DB().MapDB->GetBannerUrl(mapId)); };

    StepOn(PORTAL);
    ASSERT_TRUE(Sees("进入"));
    EXPECT_TRUE(onScreen.Holds(banner(2)));
    EXPECT_TRUE(onScreen.Holds(banner(3)));
    // Banner 1 belongs to the map the party is on, which the portal does not offer, so decoding it
    // would be wasted.
    EXPECT_FALSE(onScreen.Holds(banner(1)));
}

TEST_F(Points, ARestartRightAfterATeleportIsASafeReturn) {
    Maps().UnlockMap(2);
    StepOn(SEAL, PointStatus::Capture);
    Play("press 传送至下一张地图");
    AwaitArrival();
    Play("wait 1.1");
    RestartMainGame();
    EXPECT_EQ(Maps().CurMapId(), 2);
    EXPECT_TRUE(Party().Team().empty());
    // The recruit who set out is counted at home again, 2 + 1 = 3, while the map that was reached
    // is kept.
    EXPECT_EQ(Roster().GetHero(RECRUIT), RECRUITS);
}

TEST_F(Points, TheCemeteryFollowsTheDead) {
    Party().Add(RECRUIT, ExploreDataType::Dead, 2);
    StepOn(CEMETERY);
    Play("press posBtn\nwait 0.5");
    EXPECT_EQ(TextOf("numText"), "2");
    // Buried while the window is open, so the list has to follow without being opened again.
    Party().TryBuryDead(RECRUIT, 2);
    EXPECT_FALSE(Sees("新兵"));
}

TEST_F(Points, ARestingArenaTellsTheWaitAndCannotBeEntered) {
    Maps().CurMap().ResetLastArenaCaptureTime(ARENA);
    // Of the thirty minutes of rest, 92 seconds are gone. That leaves 28:28, told as 28 minutes.
    Play("away 90\nwait 2");
    StepOn(ARENA);
    EXPECT_TRUE(Sees("下次攻打竞技场还需等待28分钟"));
    Play("press 离开");
    EXPECT_EQ(Maps().CurFloor(), 0);
    ExpectFreeToWalk();
}

TEST_F(Points, TheArenaListHidesTheUnseenAndCountsTheTimeAway) {
    // Stepping on the arena makes it known, so the list may name it. The arena of map 2, unlocked
    // below, was never visited and is listed as undiscovered.
    StepOn(ARENA);
    Play("press negBtn");
    Maps().CurMap().ResetLastArenaCaptureTime(ARENA);
    Maps().UnlockMap(2);
    GuideManager::Instance().ExecuteGuide(GuideContent::GenBtnUnlock);
    Step("Left");
    // The arenas are listed anew at each start.
    EnterMainGame();
    Play("press genBtn");
    Play("until 林间擂台\nuntil 未发现\nuntil 00:29:50\naway 600");
    // Ten minutes after 00:29:50 the clock reads about 00:19:50. The last digit is left open
    // because the clock runs on.
    EXPECT_TRUE(Sees("00:19:5"));
    EXPECT_FALSE(Sees(DB().MapPointDB->GetRow(146).name()));
    // With the 600 seconds before, this makes 1800, the whole rest.
    Play("away 1200");
    EXPECT_TRUE(Sees("准备就绪"));
}

TEST_F(Points, TheTreeResetsTheRolesPointsForEnergy) {
    SetEnergy(39);
    StepOn(TREE);
    Play("press 祈祷\npress 重置加点属性（40体力）\nuntil 体力不足");
    // The window stayed open after the refusal, so the same button now works with just enough
    // energy.
    SetEnergy(40);
    Play("press 重置加点属性（40体力）\nuntil 你的加点已经重置了\npress 离开");
    EXPECT_EQ(Store().GetItem(ItemIds::ENERGY), 0);
    ExpectFreeToWalk();
}

TEST_F(Points, ASeriesOffersTheClearedBossesAndTheNextForEnergyPaidLater) {
    const std::vector<int> series = DB().MapPointDB->GetSelectablePointSeries(SERIES);
    // With one boss cleared, series[0] and series[1] are on offer, while series[2] stays hidden.
    Maps().CurMap().RecordSelectablePointProgress(SERIES, 1);
    const int cost = DB().MapPointDB->GetRow(series[1]).need_item_num();
    SetEnergy(cost - 1);
    StepOn(SERIES);
    EXPECT_FALSE(Shows(std::to_string(series[2])));
    Play(fmt::format("press {}\nuntil 体力不足", series[1]));
    SetEnergy(cost);
    Play(fmt::format("press {}\nuntil (第一层)", series[1]));
    EXPECT_EQ(Maps().CurFloorsPoint(), series[1]);
    // Entering the first floor needs the energy but has not yet taken it.
    EXPECT_EQ(Store().GetItem(ItemIds::ENERGY), cost);
}

} // namespace
} // namespace Deepward
