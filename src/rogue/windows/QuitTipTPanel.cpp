/*
 * Runs the two questions that stand between the map and the way out. The first can close itself,
 * fade to the city, or open the second, whose confirmation ends the run and fades to the end
 * panel. Both ways out share one fade, which closes the map's panels first.
 */
#include "rogue/windows/QuitTipTPanel.h"

#include "core/AudioManager.h"
#include "rogue/Explore_rougeManager.h"
#include "rogue/GlobalInfo.h"
#include "rogue/TrialRun.h"
#include "rogue/windows/EndPanel.h"
#include "rogue/windows/PanelRegistry.h"
#include "rogue/windows/Rogue_Panel.h"
#include "rogue/windows/TrialFlow.h"
#include "services/StatSDK.h"
#include "ui/UIDark.h"
#include "ui/UIManager.h"

namespace Deepward {
namespace {

/// The panels lie above the fade, so they make way for it at once.
void FadeFromQuestion(void (*onDark)()) {
    TrialPanels().HidePanel<Rogue_Panel>();
    TrialPanels().HidePanel<QuitTipTPanel_2>();
    TrialPanels().HidePanel<QuitTipTPanel>();
    // Bound to no owner, because the panel whose button was clicked has just been destroyed.
    UIManager::Instance().PopupView<UIDark>().StartDarkTransition({Unowned, onDark});
}

} // namespace

void QuitTipTPanel::Start() {
    Bind("confirmBtn", {this, [] { TrialPanels().ShowPanel<QuitTipTPanel_2>(); }});
    Bind("cancelBtn", &QuitTipTPanel::LeaveForNow);
    Bind("hideBtn", &QuitTipTPanel::BackToMap);
}

void QuitTipTPanel::LeaveForNow() {
    AudioManager::Instance().SwitchBgm(Bgm::City);
    FadeFromQuestion(TrialFlow::ReturnToCity);
}

void QuitTipTPanel::BackToMap() {
    // The exit button stopped the map's scrolling, so it has to be allowed again here.
    GlobalInfo::Instance().canSlide = true;
    TrialPanels().HidePanel<QuitTipTPanel>();
}

void QuitTipTPanel_2::Start() {
    Bind("confirmBtn", &QuitTipTPanel_2::GiveUp);
    Bind("cancelBtn", {this, [] { TrialPanels().HidePanel<QuitTipTPanel_2>(); }});
}

void QuitTipTPanel_2::GiveUp() {
    StatSDK::Instance().Event(TrialRun::RoomEvent("fail"));
    Explore_rougeManager::Instance().GameEnd();
    FadeFromQuestion([] { TrialPanels().ShowPanel<EndPanel>(); });
}

} // namespace Deepward
