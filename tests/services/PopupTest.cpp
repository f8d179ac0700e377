/*
 * Opens boxes, tips and the spinner through UIManager on the running application and answers them
 * with scripted keys, taps and presses. Callbacks append to one string or count locks, so a single
 * comparison shows which of them ran, how often and in what order. The waits between steps matter,
 * since popups take time to open, settle and vanish.
 */
#include "MenuTest.h"
#include "platform/engine/Stage.h"
#include "platform/ui/Label.h"
#include "services/TowerHooks.h"
#include "services/UIConfirmBox.h"
#include "services/UIManager.h"
#include "services/UITips.h"

using testing::ElementsAre;

namespace {

class PopupTest : public MenuTest {
protected:
    static UIManager& Popups() { return *UIManager::Instance(); }

    // The callback appends to notes, which therefore records the order of the answers and shows a
    // double answer as a repeated word.
    Action Note(const char* text) {
        return {Unowned, [this, text] { notes += text; }};
    }

    // Each "may not move" adds one and each "may move" takes one off, so zero means that all locks
    // were given back.
    static Callback<bool> CountLocksIn(int& locks) {
        return {Unowned, [&locks](bool canMove) { locks += canMove ? -1 : 1; }};
    }

    std::string notes;
};

TEST_F(PopupTest, OneKeyPressAnswersOnlyTheTopBoxAndOnlyOnce) {
    Popups().Confirm("甲", Note("lower "));
    // With two callbacks the first is for cancelling and the second for confirming; with one, as
    // above, it is for confirming.
    Popups().Confirm("乙", Note("cancel "), Note("upper "));
    Play("wait 0.3\nkey Space");
    EXPECT_EQ(notes, "upper ");
    Play("key Return\nkey Return\nwait 0.5");
    EXPECT_EQ(notes, "upper lower ");
}

TEST_F(PopupTest, AClosingBoxIgnoresASecondPress) {
    UIConfirmBox& box = Popups().Alert("使用道具", Note("used "));
    Play("wait 0.3");
    // Taken before the first tap, so that the second tap lands on the same spot while the box is
    // closing.
    const Vec2 button = box.Get("okButton").WorldBounds().Center();
    Play(fmt::format("tap {0} {1}\ntap {0} {1}\nkey Space\nwait 0.5", button.x, button.y));
    EXPECT_EQ(notes, "used ");
}

TEST_F(PopupTest, EscapeCancelsAQuestionButNoAlert) {
    // The final false keeps the alert open after a press, so its button answers twice below and
    // the test has to close it itself.
    UIConfirmBox& alert = Popups().Alert("不会自己关闭", Note("ok "), false);
    Popups().Confirm("问题", Note("cancel "), Note("never "));
    Play("wait 0.3\nkey Escape\nwait 0.5\nkey Escape\npress okButton\npress okButton\nwait 0.5");
    EXPECT_EQ(notes, "cancel ok ok ");
    alert.Close(true);
    Play("wait 0.5");
    EXPECT_FALSE(Sees("不会自己关闭"));
}

TEST_F(PopupTest, BoxesAndTheSpinnerHoldTheHeroUntilTheyAreGone) {
    int locks24 = 0;
    int locks50 = 0;
    TowerHooks::Instance().tower24.setPlayerCanMove = CountLocksIn(locks24);
    TowerHooks::Instance().tower50.setPlayerCanMove = CountLocksIn(locks50);
    Data().game = GameNameEnum::Runekeep50;

    Popups().Alert("提示");
    for (int twice = 0; twice < 2; ++twice) {
        Popups().Loading(1);
        Play("wait 0.1");
    }
    EXPECT_EQ(std::pair(locks24, locks50), std::pair(1, 2));
    Play("wait 1\npress okButton\nwait 0.5");
    // Both counts must come back to zero, so neither tower keeps a hero that cannot move.
    EXPECT_EQ(std::pair(locks24, locks50), std::pair(0, 0));
}

TEST_F(PopupTest, TipsStackWithTheNewestLowestAndThenVanish) {
    for (const char* text : {"第一条", "第二条", "第三条"}) {
        Popups().ShowTips(text);
    }
    Play("wait 1.1");
    std::vector<float> heights;
    for (const auto& tip : Stage::Ui().GetComponentsInChildren<UITips>()) {
        // The sign is turned so that a larger number is higher up. The newest tip sits at 150 and
        // each older one 120 above the next: 270, then 390.
        heights.push_back(-tip->Get("background").Offset().y);
    }
    EXPECT_THAT(heights, ElementsAre(390, 270, 150));
    Play("wait 2");
    EXPECT_FALSE(Sees("第三条"));
}

TEST_F(PopupTest, EveryCallMakesItsOwnTipAlikeOrNot) {
    for (const char* text : {"甲", "甲", "乙", "甲"}) {
        Popups().ShowTips(text);
    }
    Popups().ShowTips("乙", UIManager::TIP_SECONDS, /*important=*/true);
    Play("wait 1.1");
    std::vector<std::string> texts;
    for (const auto& tip : Stage::Ui().GetComponentsInChildren<UITips>()) {
        texts.push_back(tip->Get<Label>("tipsText").Text());
    }
    EXPECT_THAT(texts, ElementsAre("甲", "甲", "乙", "甲", "乙"));
}

TEST_F(PopupTest, InputBoxHandsOverTheEditedText) {
    Popups().InputBox("存档", {Unowned, [this](const std::string& text) { notes += text; }});
    // Typing adds to the text the box opened with, hence both parts in the result.
    Play("type 一号\npress okButton");
    EXPECT_EQ(notes, "存档一号");
}

} // namespace
