/*
 * Switches between the city, the map and the end panel by moving the Grid aside or home, building
 * or destroying the map, and changing panels, music and the camera's target. The state held in
 * Explore_rougeManager and GlobalInfo decides the branch taken. A won fight leads back to the map,
 * on to the next layer or to the end of the run.
 */
#include "rogue/windows/TrialFlow.h"

#include "city/windows/UICity.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "platform/engine/Stage.h"
#include "rogue/Explore_rougeManager.h"
#include "rogue/GlobalInfo.h"
#include "rogue/TrialRun.h"
#include "rogue/windows/CreatMapManager.h"
#include "rogue/windows/EndPanel.h"
#include "rogue/windows/PanelRegistry.h"
#include "rogue/windows/Rogue_Panel.h"
#include "rogue/windows/TrialPanel.h"
#include "rogue/windows/UIMask.h"
#include "services/StatSDK.h"
#include "ui/UIDark.h"
#include "ui/UIManager.h"

namespace Deepward::TrialFlow {
namespace {

/// The world map shares the scene, and stands aside during a trial.
constexpr Vec2 GRID_HOME{0, 0};
constexpr Vec2 GRID_ASIDE{-240, 0};

void FollowWithCamera(const char* tag) {
    EventManager::Instance().TriggerEvent("ReFreshFollowObj", Stage::FindWithTag(tag));
}

void FadeToMap(void (*onDark)()) {
    CreatMapManager::Instance().CreatMap();
    Stage::FindWithTag("Grid")->SetWorldPosition(GRID_ASIDE);
    UIManager::Instance().PopupView<UIDark>().StartDarkTransition({Unowned, onDark});
}

void ResumeRun() {
    GlobalInfo::Instance().canSlide = true;
    GlobalInfo::Instance().isRogue = true;
    FadeToMap([] {
        TrialPanels().ShowPanel<Rogue_Panel>();
        UIManager::Instance().RemoveByType<UICity>();
        AudioManager::Instance().SwitchBgm(Bgm::World);
    });
}

void CompleteRun() {
    TrialRun::Complete();
    StatSDK::Instance().Event(TrialRun::RunEvent("finish"));
    Explore_rougeManager::Instance().GameEnd();
    TrialPanels().ShowPanel<EndPanel>();
}

void OpenNextLayer() {
    AudioManager::Instance().SwitchBgm(Bgm::World);
    TrialRun::NextLayer();
    auto& hud = TrialPanels().ShowPanel<Rogue_Panel>();
    // A bar that was already open has run its Start, so its text must be refreshed for the new
    // layer.
    hud.RefreshInfo();
    // The bar comes back through ReturnToMap, which TouchScreen calls when the new map's intro
    // ends.
    hud.HideMe_m();
    CreatMapManager::Instance().CreatMap();
}

} // namespace

void EnterFromCity() {
    auto& run = Explore_rougeManager::Instance();
    // Checked first, so that a run marked this way is ended even when its seed would let it
    // resume.
    if (run.isMandatoryQuit) {
        run.GameEnd();
        UIManager::Instance().PopupView<UIMask>();
        TrialPanels().ShowPanel<EndPanel>();
        return;
    }
    FollowWithCamera("Player_rouge");
    // A seed other than 0 stands for a run that can be taken up again.
    if (run.iSeed != 0) {
        ResumeRun();
    } else {
        UIManager::Instance().PopupView<UIMask>();
        TrialPanels().ShowPanel<TrialPanel>();
    }
}

void StayInCity() {
    FollowWithCamera("Player");
    UIManager::Instance().RemoveByType<UIMask>();
}

void StartRun(int difficulty) {
    TrialRun::Start(difficulty);
    StatSDK::Instance().Event(TrialRun::StartEvent());
    AudioManager::Instance().SwitchBgm(Bgm::World);
    TrialPanels().ShowPanel<Rogue_Panel>().HideMe_m();
    UIManager::Instance().RemoveByType<UIMask>();
    FadeToMap([] { UIManager::Instance().RemoveByType<UICity>(); });
}

void ReturnToMap() {
    GlobalInfo::Instance().canSlide = true;
    TrialPanels().ShowPanel<Rogue_Panel>().ShowMe_m();
}

void ContinueAfterVictory(const Action& winRoom) {
    // Copied before `winRoom` runs, so the branch below does not depend on what the handler does
    // to the flag.
    const bool wasBoss = GlobalInfo::Instance().isBoss;
    // The handler belongs to the map, so it runs while that is still there.
    winRoom();
    if (!wasBoss) {
        AudioManager::Instance().SwitchBgm(Bgm::World);
        ReturnToMap();
        return;
    }
    // Only a victory over the boss gets here, and the old map goes before the next one is created.
    CreatMapManager::Instance().DestroyMap();
    if (TrialRun::IsOnLastLayer()) {
        CompleteRun();
    } else {
        OpenNextLayer();
    }
}

void ReturnToCity() {
    TrialRun::Leave();
    CreatMapManager::Instance().DestroyMap();
    // FadeToMap moved the Grid aside for the trial, and this undoes it.
    Stage::FindWithTag("Grid")->SetWorldPosition(GRID_HOME);
    FollowWithCamera("Player");
    UIManager::Instance().ShowView<UICity>();
}

} // namespace Deepward::TrialFlow
