/*
 * Runs the controls of the city screen around its two building pages. Awake builds the pages and
 * the buttons, subscribes to the events and then draws the controls once; later the events call
 * the same refresh methods, which read the current values from the managers. Buttons tied to a
 * guide are kept in gatedButtons_, and the guide's status decides whether such a button and its
 * red dot are visible. Gate adds the click that runs the action and finishes the guide.
 */
#include "city/windows/UICity.h"

#include "battle/windows/UIBoss.h"
#include "city/ProduceManager.h"
#include "city/TaskManager.h"
#include "city/WorkerManager.h"
#include "city/windows/EnergyGauge.h"
#include "city/windows/Open.h"
#include "city/windows/UIAllocation.h"
#include "city/windows/UIGemShop.h"
#include "city/windows/UITask.h"
#include "config/DBManager.h"
#include "config/TaskDBManager.h"
#include "core/AudioManager.h"
#include "core/CommonSetting.h"
#include "core/EventManager.h"
#include "core/GuideManager.h"
#include "core/RcrsSetting.h"
#include "platform/ui/ProgressBar.h"
#include "rogue/Explore_rougeManager.h"
#include "rogue/windows/TrialFlow.h"
#include "ui/bindings/City/FUITaskUnitCom.h"

#include "world/windows/UIGen.h"
#include <algorithm>
#include <fmt/format.h>

namespace Deepward {
namespace {

/// The places in "otherBtnList".
enum OtherButton { TRIAL = 0, ARENAS = 2, BOSS = 3, GEM_SHOP = 4 };

void SetClickSound(Button& button, const char* clipName) {
    button.SetSound(AudioManager::Instance().GetNAudioClip(RcrsSetting::AudioPath(clipName)));
}

void ShowCooldown(Button& button, const char* barName, float cooldown, float interval) {
    // With an interval of 10 and a cooldown of 3, the bar stands at 3 of 10 and the button ignores
    // touches; it takes them again once the cooldown is 0 or less.
    auto& bar = button.Get<ProgressBar>(barName);
    bar.SetMax(interval);
    bar.SetValue(cooldown);
    button.SetTouchable(cooldown <= 0);
}

} // namespace

void UICity::Awake(Handle<Node> go) {
    // The steps below work on viewNode, which belongs to the base class, so the base part has to
    // be set up first.
    FUICityUI::Awake(go);
    InitPages();
    InitButtons();
    Listen();
    RefreshProduceText();
    RefreshGatherBtn();
    RefreshImmulateBtn();
    RefreshAllocateBtn();
    RefreshEnergyBtn();
    RefreshTaskBtn();
}

void UICity::Dispose() {
    // The map is emptied before the loop starts, so no panel can be reached through nodeFui while
    // it is being disposed. The panels go before the screen whose slots hold them.
    for (const auto& [slot, panel] : std::exchange(nodeFui, {})) {
        if (panel) {
            panel->Dispose();
        }
    }
    FUICityUI::Dispose();
}

void UICity::InitButtons() {
    const List& others = *viewNode->otherBtnList;
    // The buttons are fetched by place, so the order of the list's children must match
    // OtherButton. Place 1 is not used here.
    rogueBtn = others.ChildAt<Button>(TRIAL);
    genBtn = others.ChildAt<Button>(ARENAS);
    bossBtn = others.ChildAt<Button>(BOSS);
    gemShopBtn = others.ChildAt<Button>(GEM_SHOP);

    using enum GuideContent;
    Gate(*viewNode->immulateBtn, ImmulateBtnUnlock, {this, &UICity::OnImmulateBtnClick});
    Gate(*viewNode->gatherBtn, GatherBtnUnlock, {this, &UICity::OnGatherBtnClick});
    Gate(*viewNode->allocateBtn, AllocationBtnUnlock, {this, Open<UIAllocation>});
    Gate(*bossBtn, BossBtnUnlock, {this, UIBoss::OpenWhenNamed});
    Gate(*genBtn, GenBtnUnlock, {this, Open<UIGen>});
    // The trial button does not use Gate, because its click finishes the guide only in some cases.
    // The energy button only displays a value, so it takes no touches.
    ShowWithGuide(*rogueBtn, RogueBtnUnlock);
    rogueBtn->OnClick().Add(this, &UICity::OnTrialBtnClick);
    ShowWithGuide(*viewNode->energyBtn, EnergyUnlock);
    viewNode->energyBtn->SetTouchable(false);
    viewNode->taskBtn->OnClick().Add(this, Open<UITask>);
    gemShopBtn->OnClick().Add(this, Open<UIGemShop>);

    SetClickSound(*viewNode->gatherBtn, RcrsSetting::AUDIO_BUTTON_GATHER);
    SetClickSound(*viewNode->immulateBtn, RcrsSetting::AUDIO_BUTTON_IMMULATE);
}

void UICity::ShowWithGuide(Button& button, GuideContent guide) {
    // The button is stored before the refresh, because RefreshBtn looks it up with at, which
    // throws for an unknown guide. The map holds one button per guide, so a second one for the
    // same guide would replace the first.
    gatedButtons_[guide] = button;
    RefreshBtn(guide);
}

void UICity::Gate(Button& button, GuideContent guide, const Action& action) {
    ShowWithGuide(button, guide);
    // Every click reports the guide as finished, not just the first, and does so after the action
    // has run.
    button.OnClick().Add(this, [action, guide] {
        action();
        GuideManager::Instance().FinishGuide(guide);
    });
}

void UICity::RefreshBtn(GuideContent guide) {
    Button& button = *gatedButtons_.at(guide);
    // A button is hidden until its guide has started. Its red dot, which not every button needs to
    // have, shows only while the guide is executing.
    button.SetVisible(!GuideManager::Instance().IsUnstart(guide));
    if (const Handle<Node> redDot = button.Find("redDot")) {
        redDot->SetVisible(GuideManager::Instance().IsExecuting(guide));
    }
}

void UICity::Listen() {
    using namespace EventEnum;
    EventManager& bus = EventManager::Instance();
    bus.AddEventListener(OnProduceStart, this, &UICity::RefreshProduceText);
    bus.AddEventListener(OnProduceCooldownUpdate, this, &UICity::RefreshProduceText);
    bus.AddEventListener(OnGatherCooldownUpdate, this, &UICity::RefreshGatherBtn);
    bus.AddEventListener(OnImmulateCooldownUpdate, this, &UICity::RefreshImmulateBtn);
    bus.AddEventListener(OnCurTaskStatusChange, this, &UICity::RefreshTaskBtn);
    bus.AddEventListener(OnRoleAttributeUpdate, this, &UICity::RefreshAllocateBtn);
    bus.AddEventListener(OnEnergyChange, this, &UICity::RefreshEnergyBtn);
    bus.AddEventListener(OnEnergyRecoverCountdownUpdate, this, &UICity::RefreshEnergyBtn);
    // The last three names are qualified because UICity has methods with the same names, which
    // hide those that the using directive brings in.
    bus.AddEventListener(EventEnum::OnGuideStatusChange, this, &UICity::OnGuideStatusChange);
    bus.AddEventListener(EventEnum::OnProduceModified, this, &UICity::OnProduceModified);
    bus.AddEventListener(EventEnum::OnOutsideLevelUp, this, &UICity::OnOutsideLevelUp);
}

void UICity::RefreshProduceText() {
    const ProduceManager& production = ProduceManager::Instance();
    // The cast drops the fraction, and the lower bound keeps a cooldown below zero at 00:00. A
    // value of 75.9 becomes 75 and is shown as 01:15.
    const int seconds = std::max(static_cast<int>(production.ProduceCoolDown()), 0);
    Label& text = *viewNode->produceText;
    text.SetVisible(production.ProduceOnProgress());
    text.SetVar("min", fmt::format("{:02}", seconds / 60));
    text.SetVar("sec", fmt::format("{:02}", seconds % 60)).FlushVars();
}

void UICity::RefreshGatherBtn() {
    ShowCooldown(*viewNode->gatherBtn, "gatherProgressBar",
                 ProduceManager::Instance().GatherCooldown(), CommonSetting::GATHER_INTERVAL);
}

void UICity::RefreshImmulateBtn() {
    ShowCooldown(*viewNode->immulateBtn, "immulateProgressBar",
                 ProduceManager::Instance().ImmulateCooldown(), CommonSetting::IMMULATE_INTERVAL);
}

void UICity::RefreshAllocateBtn() {
    const auto [idle, total] = WorkerManager::Instance().WorkerInfo();
    viewNode->allocateBtn->SetTitle(fmt::format("{0} / {1}", idle, total));
}

void UICity::RefreshEnergyBtn() {
    EnergyGauge::Show(*viewNode->energyBtn);
}

void UICity::RefreshTaskBtn() {
    const TaskManager& tasks = TaskManager::Instance();
    const bool rewarded = tasks.CurTaskStatus() == TaskStatus::Rewarded;
    // The button goes away only when the current task is rewarded and none follows. A rewarded
    // task with a successor stays on show and keeps its completed mark.
    viewNode->taskBtn->SetVisible(!rewarded || tasks.HasNextTask());

    const auto& task = DB().TaskDB->GetRow(tasks.CurTaskId());
    auto& summary = Of<FGUI::City::FUITaskUnitCom>(viewNode->taskBtn->Get("taskCom"));
    summary.nameText->SetText(task.name());
    summary.self->Get<Label>("introText").SetText(task.info());
    summary.completeImg->SetVisible(rewarded || tasks.CurTaskStatus() == TaskStatus::Complete);
}

void UICity::OnGatherBtnClick() {
    ProduceManager::Instance().GetGather();
    // Redrawn at once instead of waiting for the next cooldown event.
    RefreshGatherBtn();
}

void UICity::OnImmulateBtnClick() {
    ProduceManager::Instance().GetImmulate();
    RefreshImmulateBtn();
}

void UICity::OnTrialBtnClick() {
    // The flag is read before the flow is entered, so a change made there cannot affect the test
    // below. A click that only ends a run leaves the guide unfinished.
    const bool onlyEndsRun = Explore_rougeManager::Instance().isMandatoryQuit;
    TrialFlow::EnterFromCity();
    if (!onlyEndsRun) {
        GuideManager::Instance().FinishGuide(GuideContent::RogueBtnUnlock);
    }
}

void UICity::OnGuideStatusChange(GuideContent guide) {
    // Not every guide has a button on this screen; without this test, at would throw in
    // RefreshBtn.
    if (gatedButtons_.contains(guide)) {
        RefreshBtn(guide);
    }
    // The swipe guides also have arrow buttons, so they pass through both branches. The guide
    // joins freshGuides_ before the refresh, because the hint is shown only for guides in that
    // set.
    if (guide == GuideContent::LeftSwipeUnlock || guide == GuideContent::RightSwipeUnlock) {
        freshGuides_.insert(guide);
        RefreshSwipeHint();
    }
}

void UICity::OnOutsideLevelUp(OutsideType type) {
    if (type == OutsideType::Worker) {
        RefreshAllocateBtn();
    }
}

} // namespace Deepward
