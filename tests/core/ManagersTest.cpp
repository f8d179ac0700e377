/*
 * Drives the message log, the red dots and the guides through their singletons, with the three
 * suite names sharing one rules fixture. Tests act through manager calls or bus events, then read
 * the managers, the saved state or the events caught by a Heard listener. Restart in the middle of
 * a test shows what survives in the save. A listener hears only what follows its creation, so it
 * is made after any preparation that raises events.
 */
#include "city/ProduceManager.h"
#include "city/StoreManager.h"
#include "config/BuildingDBManager.h"
#include "config/BuildingIds.h"
#include "config/DBManager.h"
#include "config/ItemIds.h"
#include "core/GuideManager.h"
#include "core/MsgManager.h"
#include "core/RedDotManager.h"
#include "core/save/SaveManager.h"
#include "support/rules/RulesTest.h"

namespace Deepward {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum GuideContent;

using MessageLog = RulesTest;
using RedDots = RulesTest;
using Guides = RulesTest;

TEST_F(MessageLog, KeepsTheTenNewestLinesAcrossARestart) {
    MsgManager& log = MsgManager::Instance();
    log.ClearMsg();
    log.ShowMsg("");
    EXPECT_EQ(log.GetTailMsg(), "");
    // Eleven lines go into ten slots: A to J fill slots 0 to 9 and K overwrites A in slot 0. A
    // tail of 0 also shows that the empty text took no slot.
    for (char line = 'A'; line <= 'K'; ++line) {
        log.ShowMsg({line});
    }
    Restart();
    EXPECT_EQ(log.Tail(), 0);
    EXPECT_THAT(log.GetAllMsg(), ElementsAre("B", "C", "D", "E", "F", "G", "H", "I", "J", "K"));

    Build(BuildingIds::WAREHOUSE);
    EXPECT_EQ(log.GetTailMsg(), DB().BuildingDB->GetRow(BuildingIds::WAREHOUSE).message());
}

TEST_F(MessageLog, StartsAfreshWhenItsSavedCountersDoNotFitItsLines) {
    struct Ring {
        int lines;
        int count;
        int tail;
    };
    // In turn: a count without lines, a count above the lines held, a tail past the end, a
    // negative tail, and more lines than the log keeps. Each must be dropped as a whole, leaving
    // just the new line.
    for (const Ring ring : {Ring{0, 3, 2}, {2, 5, 4}, {2, 2, 7}, {10, 10, -4}, {11, 11, 0}}) {
        Saved().msgList.assign(ring.lines, "old");
        Saved().msgListCount = ring.count;
        Saved().msgListTail = ring.tail;
        Restart();
        MsgManager::Instance().ShowMsg("new");
        EXPECT_THAT(MsgManager::Instance().GetAllMsg(), ElementsAre("new"));
    }
}

TEST_F(MessageLog, ItemTipsCarryTheirSignAndNothingIsShownForNothing) {
    const Heard<std::string, int, TipKind> tips(EventEnum::OnTipRequest);
    // A change of zero raises no event, so two tips come from three calls.
    for (const int change : {200, 0, -3}) {
        MsgManager::Instance().PopupItemTip(ItemIds::COIN, change);
    }
    MsgManager::Instance().PopupTextTip("");
    EXPECT_THAT(tips.Values(), ElementsAre("+200", "-3"));
}

TEST_F(RedDots, AnItemIsNewOnceAndItsButtonStaysMarkedUntilConfirmed) {
    RedDotManager& dots = RedDotManager::Instance();
    // Clears any marks left by the setup, before the listener starts counting.
    dots.ConfirmRedDots(RedDotType::Item);
    const Heard<RedDotType> changes(EventEnum::OnNewRedDotRecordChange);
    dots.RecordRedDot(RedDotType::Item, -1);
    EXPECT_FALSE(dots.HasNewRedDot(RedDotType::Item));

    StoreManager::Instance().Add(ItemIds::FOOD, 1);
    EXPECT_THAT(dots.GetRedDots(RedDotType::Item), ElementsAre(ItemIds::FOOD));
    // Reading the new items uses them up, so a second read is empty, while the mark for the button
    // stays until ConfirmRedDots.
    EXPECT_THAT(dots.GetRedDots(RedDotType::Item), IsEmpty());
    EXPECT_TRUE(dots.HasNewRedDot({RedDotType::Armament, RedDotType::Item}));

    dots.ConfirmRedDots(RedDotType::Item);
    // The item is already known by now, so recording it again must not bring the mark back.
    dots.RecordRedDot(RedDotType::Item, ItemIds::FOOD);
    EXPECT_FALSE(dots.HasNewRedDot(RedDotType::Item));
    // The mark went on with the new item and off with the confirmation; the ignored id, the reads
    // and the repeat raise nothing.
    EXPECT_EQ(std::ranges::count(changes.Values(), RedDotType::Item), 2);
}

TEST_F(Guides, FollowFromEarlierGuidesAndBuildingsAndNeverGoBack) {
    GuideManager& guides = GuideManager::Instance();
    const Heard<GuideContent> changes(EventEnum::OnGuideStatusChange);
    // A guide that has not started cannot be finished, so this call changes nothing and raises no
    // event.
    guides.FinishGuide(BossBtnUnlock);
    EXPECT_TRUE(guides.IsUnstart(BossBtnUnlock));

    EventManager::Instance().TriggerEvent(EventEnum::OnConstruct, BuildingIds::WAREHOUSE);
    EXPECT_THAT(changes.Values(), ElementsAre(StoreBtnUnlock, LeftSwipeUnlock));

    guides.FinishGuide(ImmulateBtnUnlock);
    guides.FinishGuide(GatherBtnUnlock);
    // Progress is read after a restart, so both the finished guide and those it led to must come
    // from the save.
    Restart();
    EXPECT_TRUE(guides.IsFinish(ImmulateBtnUnlock));
    EXPECT_TRUE(guides.IsExecuting(ConstructBtnUnlock));
    EXPECT_TRUE(guides.IsExecuting(RightSwipeUnlock));
}

TEST_F(Guides, TheEnergyGiftIsMadeOnce) {
    // The second event finds the guide already finished; a repeated gift would push the energy
    // past 180.
    for (int times = 0; times < 2; ++times) {
        EventManager::Instance().TriggerEvent(EventEnum::OnConstruct, BuildingIds::SEARCH);
    }
    EXPECT_TRUE(GuideManager::Instance().IsFinish(EnergyUnlock));
    EXPECT_EQ(ProduceManager::Instance().EnergyNum(), 180);
}

} // namespace
} // namespace Deepward
