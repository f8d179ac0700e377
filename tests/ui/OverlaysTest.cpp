/*
 * Checks what is drawn above the windows: floating tips, screen fades and the travel screen. Tips
 * go through a queue that releases them one by one and drops routine ones under pressure. Fades
 * and the travel screen report through callbacks, whose letters collect in calls. Most
 * expectations depend on time, so the waits are part of what is tested.
 */
#include "config/ItemIds.h"
#include "core/MsgManager.h"
#include "core/TipKind.h"
#include "platform/audio/Audio.h"
#include "platform/base/Time.h"
#include "ui/UIDark.h"
#include "ui/UITransition.h"
#include "ui/WindowTest.h"

#include <algorithm>

namespace Deepward {
namespace {

class Overlays : public WindowTest {
protected:
    /// Where the tip with this text is drawn, its frame included.
    static Rect TipBox(std::string_view text) {
        // The value() call throws if the text is not on screen, so the tip must be live when this
        // is called.
        return ScreenReader().Find(text).value().node->Parent()->WorldBounds();
    }
};

TEST_F(Overlays, ABurstOfTipsComesOutOneAtATime) {
    windows.ShowTips("第一条");
    MsgManager::Instance().PopupItemTip(ItemIds::COIN, 200);
    windows.ShowTips("第三条");
    Play("wait 0.6");
    EXPECT_TRUE(Sees("第一条"));
    // The second tip is still queued after 0.6 seconds. One second later the first has lived out
    // its 1.5 seconds and the other two are showing.
    EXPECT_FALSE(Sees("+200"));
    Play("wait 1");
    EXPECT_FALSE(Sees("第一条"));
    EXPECT_TRUE(Sees("+200"));
    EXPECT_TRUE(Sees("第三条"));

    windows.ShowTips("第四条");
    // Clearing must also drop the fourth tip, which has only just been requested.
    windows.GetView<UITip>().ClearAllTips();
    Play("wait 1");
    EXPECT_EQ(ScreenText(), "");
}

TEST_F(Overlays, AFloodOfItemTipsNeitherPilesUpNorHoldsATextBack) {
    // Makes 150 requests within one frame. Shown in full they would run far beyond the 3.5 seconds
    // waited below.
    for (int round = 1; round <= 50; ++round) {
        for (const int itemId : {ItemIds::COIN, ItemIds::FOOD, ItemIds::ENERGY}) {
            MsgManager::Instance().PopupItemTip(itemId, round, TipKind::Routine);
        }
    }
    windows.ShowTips("先说这个");
    Play("wait 1.5");
    EXPECT_TRUE(Sees("先说这个"));
    Play("wait 2");
    EXPECT_EQ(ScreenText(), "");
}

TEST_F(Overlays, AFullQueueDropsItsOldestRoutineTipsButNeverAnAnswer) {
    constexpr int TEXT = 0;
    constexpr TipKind ANSWER = TipKind::Answer;
    constexpr TipKind ROUTINE = TipKind::Routine;
    struct Request {
        std::string info;
        int itemId;
        TipKind kind;
    };
    // The queue holds three tips. In the first case the answer pushes out +1 and +4 pushes out +2.
    // In the second, three answers fill the queue, so the new routine tips are the ones lost.
    // Answers may exceed the limit: the last case shows five, and only the routine +2 is missing.
    const struct {
        std::vector<Request> requests;
        std::vector<std::string> shown;
    } cases[] = {
        {{{"+1", ItemIds::COIN, ROUTINE},
          {"+2", ItemIds::FOOD, ROUTINE},
          {"+3", ItemIds::ENERGY, ROUTINE},
          {"先说这个", TEXT, ANSWER},
          {"+4", ItemIds::COIN, ROUTINE}},
         {"+3", "先说这个", "+4"}},
        {{{"+10", ItemIds::FOOD, ANSWER},
          {"+8", ItemIds::ENERGY, ANSWER},
          {"+40", ItemIds::COIN, ANSWER},
          {"+1", ItemIds::FOOD, ROUTINE},
          {"+2", ItemIds::COIN, ROUTINE}},
         {"+10", "+8", "+40"}},
        {{{"一", TEXT, ANSWER},
          {"+1", ItemIds::COIN, ROUTINE},
          {"二", TEXT, ANSWER},
          {"三", TEXT, ANSWER},
          {"+2", ItemIds::FOOD, ROUTINE},
          {"四", TEXT, ANSWER}},
         {"一", "二", "三", "四"}},
        {{{"一", TEXT, ANSWER},
          {"二", TEXT, ANSWER},
          {"+1", ItemIds::COIN, ANSWER},
          {"四", TEXT, ANSWER},
          {"五", TEXT, ANSWER},
          {"+2", ItemIds::COIN, ROUTINE}},
         {"一", "二", "+1", "四", "五"}},
    };
    for (const auto& [requests, shown] : cases) {
        for (const auto& [info, itemId, kind] : requests) {
            MsgManager::Instance().PopupItemTip(itemId, info, kind);
        }
        // The cases share one queue, so tips left over from one would turn up in the next.
        EXPECT_EQ(TipsInOrder(), shown);
    }
}

TEST_F(Overlays, ATipRisesFiftyUnitsOverItsLifeClearOfTheNext) {
    MsgManager::Instance().PopupItemTip(ItemIds::COIN, 200);
    MsgManager::Instance().PopupItemTip(ItemIds::FOOD, 300);
    driver.RunFrames(2);
    const float start = TipBox("+200").y;
    Play("wait 1.2");
    // After 1.2 of its 1.5 seconds the tip has risen 50 x 0.8 = 40 units. Screen y grows
    // downwards, so the start is the larger value.
    EXPECT_NEAR(start - TipBox("+200").y, 50 * (1.2 / 1.5), 1);
    EXPECT_LE(TipBox("+200").Bottom(), TipBox("+300").y);
}

TEST_F(Overlays, TheQueueKeepsMovingWhileNoTipIsLive) {
    MsgManager::Instance().PopupItemTip(1, "没有这件物品");
    windows.ShowTips("后面的提示");
    driver.RunFrames(2);
    // The unknown item logs exactly one error, and its failed tip must not block the one behind
    // it.
    EXPECT_EQ(driver.TakeErrors().size(), 1U);
    Play("until 后面的提示");
}

TEST_F(Overlays, EachFadeCallsBackAtItsDarkestAndAtItsEnd) {
    // Times in seconds from the start. In reaches its darkest and its end together at 0.5, Out
    // begins dark, and InOut darkens for 0.5 and clears for another 0.5.
    const struct {
        DarkType type;
        double dark;
        double end;
    } fades[] = {{DarkType::In, 0.5, 0.5}, {DarkType::Out, 0, 0.5}, {DarkType::InOut, 0.5, 1}};
    for (const auto& fade : fades) {
        calls.clear();
        const double start = Time::Elapsed();
        windows.PopupView<UIDark>().StartDarkTransition(fade.type, Note('d'), Note('e'));
        driver.WaitFor([&] { return !calls.empty(); }, 2);
        EXPECT_NEAR(Time::Elapsed() - start, fade.dark, 0.02);
        // For In the darkest moment is also the end, so the window may already be gone and its
        // mask cannot be inspected.
        if (fade.type != DarkType::In) {
            EXPECT_GT(windows.GetView<UIDark>().mask->Alpha(), 0.95F);
            EXPECT_LT(Audio::MusicVolume(), 0.05F);
        }
        driver.WaitFor([&] { return !IsOpen<UIDark>(); }, 2);
        EXPECT_NEAR(Time::Elapsed() - start, fade.end, 0.02);
        EXPECT_EQ(calls, "de");
        // The music, faded along with the picture, must be back at full volume once the window
        // closes.
        EXPECT_EQ(Audio::MusicVolume(), 1);
    }
}

TEST_F(Overlays, AFadeThatOneFrameJumpsOverStillRunsItsMiddleStep) {
    for (const DarkType type : {DarkType::Out, DarkType::InOut}) {
        // The fade lasts half a frame, so the first step overshoots it. The middle callback must
        // still come, and before the end one.
        windows.PopupView<UIDark>().StartDarkTransition(type, Time::DELTA / 2, 0, Note('d'),
                                                        Note('e'));
        driver.RunFrames(2);
    }
    EXPECT_EQ(calls, "dede");
}

TEST_F(Overlays, TheTravelScreenWaitsForBothItsTimeAndItsResult) {
    // The result is known at once, yet nothing is reported after 0.9 seconds. The answer comes by
    // 1.6, so the screen keeps a minimum time even when given 0.
    windows.StartModifiedMapTransition(0, Note('s'), Note('f')).SetResult(true);
    Play("until 正在前往主城......\nwait 0.9");
    EXPECT_EQ(calls, "");
    Play("wait 0.7");
    EXPECT_EQ(calls, "s");
    EXPECT_EQ(windows.popViewCount, 0);

    UITransition& waiting = windows.StartModifiedMapTransition(2, Note('s'), Note('f'));
    Play("wait 3");
    EXPECT_EQ(calls, "s");
    // The time is long over here, so the late result is reported within this very call. A failure
    // leaves the screen open, while the success above closed it.
    waiting.SetResult(false);
    EXPECT_EQ(calls, "sf");
    EXPECT_TRUE(IsOpen<UITransition>());
}

} // namespace
} // namespace Deepward
