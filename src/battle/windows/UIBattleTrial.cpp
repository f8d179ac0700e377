#include "battle/windows/UIBattle.h"
#include "core/AudioManager.h"
#include "platform/engine/Stage.h"
#include "rogue/Explore_rougeManager.h"
#include "rogue/GlobalInfo.h"
#include "rogue/TrialRun.h"
#include "services/StatSDK.h"
#include "ui/UIDark.h"
#include "ui/UIManager.h"

namespace Deepward {
namespace {

constexpr float DEFEAT_FADE_DURATION = 1.5F;

void ShowResult(Bgm music) {
    AudioManager::Instance().SwitchBgm(music);
}

void DefeatFade(const Action& onDark) {
    UIManager::Instance().PopupView<UIDark>().StartDarkTransition(
        DarkType::InOut, DEFEAT_FADE_DURATION, DEFEAT_FADE_DURATION, onDark, nullptr);
}

void EndRun() {
    GlobalInfo::Instance().isRogueFight = false;
    Explore_rougeManager::Instance().GameEnd();
}

void DestroyLayerMap() {
    for (const char* tag : {"RogueMap", "BJ"}) {
        if (const Handle<Node> node = Stage::FindWithTag(tag)) {
            node->Destroy();
        }
    }
}

} // namespace

void UIBattle::OnTrialDefeat() {
    rogueEndBattlefail();
    EndRun();
    DefeatFade({this, [this] {
                    ShowResult(Bgm::World);
                    RemoveSelf();
                }});
}

void UIBattle::FleeTrial() {
    StatSDK::Instance().Event(TrialRun::RoomEvent("fail"));
    EndRun();
    RemoveSelf();
    DefeatFade({Unowned, [] { ShowResult(Bgm::World); }});
}

void UIBattle::ContinueTrial() {
    GlobalInfo& trial = GlobalInfo::Instance();
    trial.isRogueFight = false;
    if (std::exchange(trial.isBoss, false)) {
        FinishTrialLayer();
    } else {
        AudioManager::Instance().SwitchBgm(Bgm::World);
        trial.canSlide = true;
        rogueEndBattle();
    }
    RemoveSelf();
}

void UIBattle::FinishTrialLayer() {
    DestroyLayerMap();
    rogueEndBattle();
    if (TrialRun::IsOnLastLayer()) {
        TrialRun::Complete();
        StatSDK::Instance().Event(TrialRun::RunEvent("finish"));
        EndRun();
        ShowResult(Bgm::City);
        return;
    }
    AudioManager::Instance().SwitchBgm(Bgm::World);
    TrialRun::NextLayer();
}

} // namespace Deepward
