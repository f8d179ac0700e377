/*
 * Starts and stops the main scene's managers by calling Init or Dispose on each listed singleton,
 * in the order written. The lists are therefore the order itself, and moving a name changes what
 * is ready when the next one runs. An exception ends a start at once, whereas each disposal is
 * guarded on its own.
 */
#include "app/MainGameManagers.h"

#include "app/save/UpdateManager.h"
#include "battle/ArmamentManager.h"
#include "battle/BattleManager.h"
#include "battle/RoleManager.h"
#include "city/BuildManager.h"
#include "city/BuildRequireManager.h"
#include "city/CraftManager.h"
#include "city/HeroManager.h"
#include "city/OutsideManager.h"
#include "city/ProduceManager.h"
#include "city/ShopManager.h"
#include "city/StoreManager.h"
#include "city/StrengthenManager.h"
#include "city/TaskManager.h"
#include "city/WorkerManager.h"
#include "core/AudioManager.h"
#include "core/CameraManager.h"
#include "core/CheatManager.h"
#include "core/GuideManager.h"
#include "core/MsgManager.h"
#include "core/RedDotManager.h"
#include "platform/base/Log.h"
#include "rogue/Explore_rougeManager.h"
#include "ui/UIManager.h"
#include "world/BagManager.h"
#include "world/ExploreManager.h"
#include "world/MapManager.h"
#include "world/scene/EntityManager.h"
#include "world/scene/GridMapManager.h"
#include "world/scene/PlayerManager.h"
#include "world/tutorial/TutorialManager.h"

namespace Deepward::MainGameManagers {
namespace {

// The comma fold runs from left to right. A throw leaves the remaining managers unstarted and
// reaches the caller, which may then dispose of everything and try again.
template <class... Managers>
void Init() {
    (Managers::Instance().Init(), ...);
}

template <class... Managers>
void Dispose() {
    (Log::Guard("Dispose", [] { Managers::Instance().Dispose(); }), ...);
}

} // namespace

void InitAll() {
    Init<RedDotManager, MapManager, StoreManager, BuildManager, OutsideManager, WorkerManager,
         HeroManager, BagManager, StrengthenManager, ArmamentManager, RoleManager>();
    Init<CameraManager, GridMapManager, EntityManager, PlayerManager>();
    Init<MsgManager, ShopManager, CraftManager, ExploreManager, Explore_rougeManager,
         BuildRequireManager, GuideManager, ProduceManager, TaskManager, AudioManager, CheatManager,
         BattleManager>();
}

void DisposeAll() {
    // InitAll starts none of these three; GameManager.cpp does.
    Dispose<TutorialManager, UpdateManager, UIManager>();
    // These four are disposed of again after the city's managers, and UpdateManager comes twice as
    // well. Their Dispose must bear a second call, and also a call without Init when a start has
    // failed early.
    Dispose<CameraManager, GridMapManager, EntityManager, PlayerManager>();
    Dispose<RedDotManager, StoreManager, BuildManager, OutsideManager, WorkerManager, HeroManager,
            BagManager, StrengthenManager, ArmamentManager, RoleManager>();
    Dispose<CameraManager, GridMapManager, EntityManager, PlayerManager>();
    Dispose<MapManager, MsgManager, ShopManager, CraftManager, ExploreManager, BuildRequireManager,
            ProduceManager, GuideManager, TaskManager, UpdateManager, AudioManager, CheatManager,
            BattleManager>();
}

} // namespace Deepward::MainGameManagers
