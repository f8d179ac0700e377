/*
 * Lets the player page through the difficulties and start one. The chosen difficulty changes in
 * Show alone, which redraws the texts, emblem, lock and arrows together with it. Starting and
 * leaving hand over to TrialFlow and then close the panel.
 */
#include "rogue/windows/TrialPanel.h"

#include "platform/engine/Image.h"
#include "platform/ui/Button.h"
#include "rogue/Explore_rougeManager.h"
#include "rogue/TrialRun.h"
#include "rogue/windows/DifficultyText.h"
#include "rogue/windows/HelpPanel.h"
#include "rogue/windows/PanelRegistry.h"
#include "rogue/windows/TipPanel.h"
#include "rogue/windows/TrialFlow.h"

namespace Deepward {

void TrialPanel::Start() {
    Explore_rougeManager::Instance().InitRogueInfo();
    leftBtn = Bind("leftBtn", {this, [this] { Show(difficulty - 1); }});
    rightBtn = Bind("rightBtn", {this, [this] { Show(difficulty + 1); }});
    Bind("helpBtn", {this, [] { TrialPanels().ShowPanel<TipPanel>(); }});
    Bind("startBtn", &TrialPanel::OnStartBtnClick);
    Bind("endBtn", &TrialPanel::OnEndBtnClick);
    Show(1);
}

void TrialPanel::Show(int shown) {
    difficulty = shown;
    const auto& table = DB().RogueDiffcultDB;
    const bool isUnlocked = TrialRun::IsUnlocked(difficulty);
    Get<Label>("difficultyText").SetText(DifficultyText::ColouredName(difficulty));
    // Difficulties count from 1, the list and the emblem's frames from 0.
    Get<Label>("descriptionText").SetText(table->GetInfoList().at(difficulty - 1));
    Get<Label>("difficulty_des")
        .SetText(DifficultyText::Coloured(difficulty,
                                          "难度系数：" + table->GetDifficultDes(difficulty)));

    auto& emblem = Get<Image>("emblem");
    emblem.ShowFrame(difficulty - 1);
    emblem.SetGrayed(!isUnlocked);
    Get("lock").SetVisible(!isUnlocked);
    leftBtn->SetInteractable(difficulty > 1);
    // Paging stops at the first locked difficulty: with 1 and 2 unlocked, 3 can be viewed, but not
    // 4.
    rightBtn->SetInteractable(isUnlocked && difficulty < RogueDiffcultDBManager::DIFFICULTY_COUNT);
}

void TrialPanel::OnStartBtnClick() {
    // The start button still answers on a locked difficulty, and then names the one that must be
    // passed first.
    if (!TrialRun::IsUnlocked(difficulty)) {
        TrialPanels().ShowPanel<HelpPanel>().ReFreshInfo(
            "通过" + DifficultyText::ColouredName(difficulty - 1) + "难度后解锁");
        return;
    }
    TrialFlow::StartRun(difficulty);
    // Closing destroys this panel, so it comes after the last use of `difficulty`.
    TrialPanels().HidePanel<TrialPanel>();
}

void TrialPanel::OnEndBtnClick() {
    TrialFlow::StayInCity();
    TrialPanels().HidePanel<TrialPanel>();
}

} // namespace Deepward
