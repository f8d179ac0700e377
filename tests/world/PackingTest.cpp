/*
 * Packs bread and heroes on the two pages before a journey and checks that nothing is lost or
 * doubled on the way. What is picked leaves the city's stores at once and comes back when the page
 * is closed or the game restarts. The tests therefore compare the stores with the BREAD and
 * RECRUITS that the fixture began with.
 */
#include "core/CommonSetting.h"
#include "core/GuideManager.h"
#include "core/save/SaveManager.h"
#include "world/BagManager.h"
#include "world/WorldTest.h"
#include "world/windows/UICarryBag.h"
#include "world/windows/UIWorld.h"

namespace Deepward {
namespace {

using Packing = WorldTest;

TEST_F(Packing, EachPageRefusesToGoOnUntilItIsFilled) {
    BeginPacking();
    Play("press nextBtn");
    driver.Until(CommonSetting::STRING_CARRY_NOT_READY);

    Play("press storeList/30006\npress storeList/30006\npress carryList/30006");
    EXPECT_EQ(TextOf("carryList/30006/itemCom/countText"), "1");
    Play("press nextBtn\npress startBtn");
    driver.Until(CommonSetting::STRING_TEAM_NOT_READY);

    const int limit = BagManager::Instance().TeamLimit();
    // One tap more than the team holds, so the last is refused. Were the limit 2, one recruit
    // would stay behind, and the one sent back next would make 3 - 2 + 1 = 2.
    for (int taps = 0; taps <= limit; ++taps) {
        Play("press heroList/10000");
    }
    driver.Until(CommonSetting::STRING_TEAM_NUM_REACH_LIMIT);
    Play("press teamList/10000");
    EXPECT_EQ(Roster().GetHero(RECRUIT), RECRUITS - limit + 1);

    Play("press backBtn\npress closeBtn");
    EXPECT_EQ(Store().GetItem(ItemIds::FOOD), BREAD);
    EXPECT_EQ(Roster().GetHero(RECRUIT), RECRUITS);
}

TEST_F(Packing, TheSearchButtonLeadsToTheSearchMapButDoesNotMakeItTheUsualOne) {
    GuideManager::Instance().ExecuteGuide(GuideContent::LeftSwipeUnlock);
    GuideManager::Instance().ExecuteGuide(GuideContent::SearchBtnUnlock);
    Play("drag 600 340 200 340 0.2\npress searchBtn\npress storeList/30006\npress nextBtn\npress "
         "heroList/10000\npress startBtn\nuntil 开始探索");
    EXPECT_EQ(Maps().CurMapId(), CommonSetting::SPECIAL_MAP_ID);
    // The search map becomes the current one, while the last normal map is remembered apart from
    // it.
    EXPECT_EQ(Maps().LastNormalMapId(), 1);
}

TEST_F(Packing, ALongPressFillsTheBagUpToItsLimit) {
    BeginPacking();
    const Vec2 cell = *ScreenReader().Find("storeList/30006")->point;
    // A drag that ends where it began is a press held for three seconds.
    driver.Drag(cell, cell, 3);
    const int limit = BagManager::Instance().CarryLimit();
    EXPECT_TRUE(Sees(fmt::format("{0}/{0}", limit)));
    EXPECT_EQ(Store().GetItem(ItemIds::FOOD), BREAD - limit);
}

TEST_F(Packing, ASecondHeroOfALimitGroupIsRefused) {
    Roster().Add(10033, 1);
    Roster().Add(10034, 1);
    BeginPacking();
    Play("press storeList/30006\npress nextBtn\npress heroList/10033\npress heroList/10034");
    EXPECT_TRUE(Sees("阵容异常"));
    EXPECT_EQ(BagManager::Instance().TeamInfo().count, 1);
}

TEST_F(Packing, ThePageTakesNoInputOnceThePartyHasLeft) {
    BeginPacking();
    Play("press storeList/30006\npress nextBtn\npress heroList/10000");
    // Read while the page still stands, since the taps below go on after the button may have gone.
    const Vec2 back = *ScreenReader().Find("backBtn")->point;
    Play("press startBtn");
    // Back, Escape and a step are tried again and again while the party leaves. The cap ends the
    // loop if the world never opens.
    for (int tries = 0; tries < 20 && !IsOpen<UIWorld>(); ++tries) {
        driver.Tap(back);
        Play("key Escape\nkey Right");
    }
    AwaitArrival();
    EXPECT_FALSE(IsOpen<UICarryBag>());
    EXPECT_EQ(OffCentre(), (Cell{0, 0}));
    EXPECT_EQ(Store().GetItem(ItemIds::FOOD), BREAD - 1);
    EXPECT_EQ(Party().Food(), 1);
}

TEST_F(Packing, ClosingTheGameOnAPageOrAtTheGateLosesAndDoublesNothing) {
    const auto restartAndCount = [this] {
        SaveManager::Instance().Save(SaveManager::AUTO_SAVE_NAME);
        RestartMainGame();
        EXPECT_EQ(Store().GetItem(ItemIds::FOOD), BREAD);
        EXPECT_EQ(Roster().GetHero(RECRUIT), RECRUITS);
    };
    BeginPacking();
    // One bread and one recruit are already picked here, so the restart has to bring both back.
    Play("press storeList/30006\npress nextBtn\npress heroList/10000");
    restartAndCount();
    SetOut();
    restartAndCount();
}

} // namespace
} // namespace Deepward
