/*
 * Exercises the modal dialogs by pressing their buttons and reading what their handlers recorded.
 * Each Note handler appends its letter to calls, so that string shows which answers came, how
 * often and in what order. IsOpen then tells whether the answer also closed the window.
 */
#include "config/ItemIds.h"
#include "ui/UIAlert.h"
#include "ui/UIConfirm.h"
#include "ui/UIHelp.h"
#include "ui/UIInputConfirm.h"
#include "ui/UINewItem.h"
#include "ui/UIOperateConfirm.h"
#include "ui/WindowTest.h"

namespace Deepward {
namespace {

using Dialogs = WindowTest;

TEST_F(Dialogs, EachButtonOfAConfirmationAnswersOnceAndTheCloseButtonNotAtAll) {
    for (const std::string button : {"确认", "取消", "closeBtn"}) {
        windows.Confirm("出发吗", Note('y'), Note('n'));
        // The tap at (5, 5) lands outside the dialog and must neither close it nor answer.
        Play("tap 5 5\npress " + button);
        EXPECT_FALSE(IsOpen<UIAlert>());
    }
    windows.ConfirmOperate("分解吗", true, "提示", nullptr);
    Play("until 分解吗\npress 取消");
    EXPECT_FALSE(IsOpen<UIOperateConfirm>());
    windows.PopupView<UIConfirm>().Confirm("离开吗", Note('Y'), Note('N'));
    Play("press 取消");
    // The close button adds no letter, and neither does the operate dialog, which has a null
    // handler. That leaves y and n from the loop and N from the last dialog.
    EXPECT_EQ(calls, "ynN");
}

TEST_F(Dialogs, AnAlertWithoutAutoCloseStays) {
    windows.Alert("再试一次", Note('y'), false);
    Play("press 确认\npress 确认");
    // Two letters show that the button keeps working while the alert stays open.
    EXPECT_EQ(calls, "yy");
    EXPECT_FALSE(Sees("取消"));
    EXPECT_TRUE(IsOpen<UIAlert>());
}

TEST_F(Dialogs, TwoButtonsNeedAPositiveHandlerAndTheMaskMayStandForTheNegativeOne) {
    // Without a positive handler the request for two buttons is ignored, so no cancel button
    // appears.
    windows.PopupView<UIAlert>().ShowAlert({.twinButton = true, .posBtnText = "好的"});
    EXPECT_FALSE(Sees("取消"));
    Play("press 好的");

    windows.PopupView<UIAlert>().ShowAlert(
        {.maskClickable = true,
         .twinButton = true,
         .onPosBtnClick = {Unowned, [this](const Handle<FUI>&) { calls += 'y'; }},
         .onNegBtnClick = {Unowned, [this](const Handle<FUI>&) { calls += 'n'; }},
         .iconUrl = "ui://Icon/item_gem",
         .countStr = "×15",
         .closeOnCloseBtnClick = false});
    // The tap on the mask runs the negative handler and closes the alert, although
    // closeOnCloseBtnClick is false.
    Play("until ×15\ntap 5 5");
    EXPECT_EQ(calls, "n");
    EXPECT_FALSE(IsOpen<UIAlert>());
}

TEST_F(Dialogs, ThePhraseMustBeTypedExactly) {
    windows.PopupView<UIInputConfirm>().Set("重新开始", "进度将被删除", Note('y'));
    // The first try has one character too many and is refused. End and Backspace then remove just
    // that character, so the second try matches the phrase.
    Play(R"(until 进度将被删除
            press inputText
            type 重新开始了
            press 确认
            until 输入有误
            press inputText
            key End
            key Backspace)");
    EXPECT_EQ(calls, "");
    Play("press 确认");
    EXPECT_EQ(calls, "y");
    EXPECT_FALSE(IsOpen<UIInputConfirm>());
}

TEST_F(Dialogs, TheHelpMenuOpensBothTexts) {
    windows.PopupView<UIHelp>();
    // The first text is closed by its button and the second by a tap outside. The menu must still
    // be there afterwards for exitBtn.
    Play(R"(press 经营帮助
            until 1、建造
            press closeBtn
            press 战斗帮助
            until 1、探险
            tap 5 5
            press exitBtn)");
    EXPECT_EQ(windows.popViewCount, 0);
}

TEST_F(Dialogs, GainsCanOnlyBeDismissedAfterTheShine) {
    windows.PopupView<UINewItem>().SetItem(ItemDic{{ItemIds::COIN, 250}, {ItemIds::FOOD, 7}});
    // This tap comes too early and must be ignored; the same tap works once the prompt to continue
    // is shown.
    Play("tap 360 560\nuntil 250");
    EXPECT_TRUE(IsOpen<UINewItem>());
    Play("until 继续\ntap 360 560");
    EXPECT_FALSE(IsOpen<UINewItem>());
}

} // namespace
} // namespace Deepward
