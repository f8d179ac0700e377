#include "monkey/Situation.h"

#include "core/save/SaveManager.h"
#include "platform/engine/Stage.h"
#include "rogue/Explore_rougeManager.h"
#include "rogue/GlobalInfo.h"
#include "services/GlobalData.h"
#include "services/UILoading.h"
#include "services/UIManager.h"
#include "tower/board/TowerGame.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"
#include "world/MapManager.h"
#include "world/scene/EntityManager.h"
#include "world/tutorial/TutorialManager.h"
#include "world/windows/UIWorld.h"

#include <algorithm>

namespace Deepward {
namespace {

Situation InMainGame() {
    Situation now{.game = GameNameEnum::Deepward};
    if (UIManager::Instance().TryGetView<UIWorld>()) {
        now.ground = Situation::Ground::WorldMap;
        now.held = !EntityManager::Instance().PlayerCanMove();
    }
    now.spinning = static_cast<bool>(UIManager::Instance().TryGetView<UILoading>());
    // Nothing is saved during the first run, nor between the floors of a point.
    if (!TutorialManager::Instance().FirstTimeEnter() && MapManager::Instance().CurFloor() == 0) {
        now.autosave = SaveManager::Instance().GetPath(SaveManager::AUTO_SAVE_NAME);
    }
    // Making the trial's flags draws its offers, which would change the game that is watched.
    const Explore_rougeManager& trial = Explore_rougeManager::Instance();
    if (GlobalInfo::HasInstance() && GlobalInfo::Instance().isRogue && trial.iSeed != 0) {
        // Each level passed leaves one mark, and a new layer starts with none.
        const auto passed = trial.isPassLevel ? 0 : trial.passedRoomValue.size();
        now.trialLayer = trial.layerNum;
        now.trialLevel = static_cast<int>(passed) + 1;
    }
    return now;
}

} // namespace
} // namespace Deepward

Situation Situation::Now() {
    if (Deepward::UIManager::Instance().HasLayers()) {
        return Deepward::InMainGame();
    }
    Situation now{.game = "menu"};
    if (const Handle<TowerGame> tower = TowerGame::Instance()) {
        now.game =
            Stage::SceneName() == "MainScene" ? GameNameEnum::Runekeep24 : GameNameEnum::Runekeep50;
        now.ground = Ground::TowerBoard;
        now.held = !tower->playerCanMove();
    }
    if (const Handle<UIManager> popups = UIManager::Instance()) {
        now.spinning = std::ranges::any_of(popups->GetNode().Children(), [](Handle<Node> window) {
            return window && window->GetComponent<UILoading>();
        });
    }
    return now;
}
