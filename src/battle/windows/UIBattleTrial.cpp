/*
 * Ends a trial run or carries it on after a fight. Defeat and flight both close the run through
 * EndRun and show EndPanel behind a fade, while a victory hands rogueEndBattle to TrialFlow.
 */
#include "battle/windows/UIBattle.h"
#include "core/AudioManager.h"
#include "rogue/Explore_rougeManager.h"
#include "rogue/GlobalInfo.h"
#include "rogue/TrialRun.h"
#include "rogue/windows/EndPanel.h"
#include "rogue/windows/PanelRegistry.h"
#include "rogue/windows/TrialFlow.h"
#include "services/StatSDK.h"
#include "ui/UIDark.h"
#include "ui/UIManager.h"

namespace Deepward {
namespace {

constexpr float DEFEAT_FADE_DURATION = 1.5F;

void ShowResult() {
    AudioManager::Instance().SwitchBgm(Bgm::World);
    TrialPanels().ShowPanel<EndPanel>();
}

void DefeatFade(const Action& onDark) {
    UIManager::Instance().PopupView<UIDark>().StartDarkTransition(
        DarkType::InOut, DEFEAT_FADE_DURATION, DEFEAT_FADE_DURATION, onDark, nullptr);
}

void EndRun() {
    GlobalInfo::Instance().isRogueFight = false;
    Explore_rougeManager::Instance().GameEnd();
}

} // namespace

void UIBattle::OnTrialDefeat() {
    // The room's own defeat action runs first, while the run has not yet been ended by GameEnd.
    rogueEndBattlefail();
    EndRun();
    DefeatFade({this, [this] {
                    ShowResult();
                    RemoveSelf();
                }});
}

void UIBattle::FleeTrial() {
    StatSDK::Instance().Event(TrialRun::RoomEvent("fail"));
    EndRun();
    RemoveSelf();
    // This window is already removed here, so the fade's callback must not be bound to it, unlike
    // the one in OnTrialDefeat.
    DefeatFade({Unowned, ShowResult});
}

void UIBattle::ContinueTrial() {
    TrialFlow::ContinueAfterVictory(rogueEndBattle);
    RemoveSelf();
}

} // namespace Deepward
