/*
 * Runs the main game's managers without a screen, on a virtual clock. The constructor sets up
 * clock, chance, tables and saves, then makes a new game and hands over to Start(), which loads it
 * and initialises the managers. Time moves only through RunFrame(), which ticks the timers, and
 * Skip(), which does not but gives the server's clock the new time. The state lives in singletons
 * and globals, so the order of the steps matters and two sessions would share it.
 */
#include "headless/HeadlessSession.h"

#include "app/save/MainSaveCodec.h"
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
#include "config/DBManager.h"
#include "core/GuideManager.h"
#include "core/MsgManager.h"
#include "core/RedDotManager.h"
#include "core/save/SaveManager.h"
#include "platform/base/Clock.h"
#include "platform/base/Device.h"
#include "platform/base/Error.h"
#include "platform/base/Graveyard.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/base/Timers.h"
#include "platform/engine/Stage.h"
#include "platform/package/Assets.h"
#include "rogue/Explore_rougeManager.h"
#include "services/GlobalData.h"
#include "world/BagManager.h"
#include "world/ExploreManager.h"
#include "world/MapManager.h"

#include <cmath>

namespace Deepward {
namespace {

// Start() initialises and Stop() disposes in this same order.
std::vector<I_Manager*> Managers() {
    return {&RedDotManager::Instance(),       &MapManager::Instance(),
            &StoreManager::Instance(),        &BuildManager::Instance(),
            &OutsideManager::Instance(),      &WorkerManager::Instance(),
            &HeroManager::Instance(),         &BagManager::Instance(),
            &StrengthenManager::Instance(),   &ArmamentManager::Instance(),
            &RoleManager::Instance(),         &MsgManager::Instance(),
            &ShopManager::Instance(),         &CraftManager::Instance(),
            &ExploreManager::Instance(),      &Explore_rougeManager::Instance(),
            &BuildRequireManager::Instance(), &GuideManager::Instance(),
            &ProduceManager::Instance(),      &TaskManager::Instance(),
            &BattleManager::Instance()};
}

} // namespace

// The virtual clock must be in place before Skip(0) copies its time to the server's stamp. The
// check for an existing autosave comes before the new game is saved, so a folder that holds a game
// is refused rather than overwritten.
HeadlessSession::HeadlessSession(const std::string& dataDir, std::uint64_t seed, double epoch) {
    Device::SetDataDir(dataDir);
    Clock::UseVirtual(epoch);
    Random::Seed(seed);
    Skip(0);
    Assets::UseBuiltIn(Device::ProgramDir() + "/package");
    DBManager::Instance().Init();
    auto& saves = SaveManager::Instance();
    saves.SetCodec(MainSaveCodec());
    saves.Init();
    if (saves.Exists(SaveManager::AUTO_SAVE_NAME)) {
        Fail("{} already holds a game", dataDir);
    }
    if (!saves.SaveWhenTutorialFinished()) {
        Fail("{} takes no save", dataDir);
    }
    Start();
}

// Timers go first and the singletons last, after the stage has been emptied.
HeadlessSession::~HeadlessSession() {
    Timers::Clear();
    ForgetServerTime();
    Singletons::ReleaseAll();
}

// The save is loaded before any manager is initialised, and the map only once all of them are.
void HeadlessSession::Start(const std::string& saveName) {
    SaveManager::Instance().Load(saveName);
    for (I_Manager* manager : Managers()) {
        manager->Init();
    }
    MapManager::Instance().LoadMap();
}

void HeadlessSession::Stop() {
    // Paused before the first manager is disposed, so that no autosave catches them half torn
    // down.
    SaveManager::Instance().PauseAutoSave();
    for (I_Manager* manager : Managers()) {
        manager->Dispose();
    }
}

// The time passes between Stop() and Start(), so the managers meet it as one jump: with 3600, the
// save is loaded under a server time an hour later, and no timer has ticked in between.
void HeadlessSession::Restart(double secondsAway) {
    SaveManager::Instance().Save(SaveManager::AUTO_SAVE_NAME);
    Stop();
    Skip(secondsAway);
    Start();
}

// Leaves the server's stamp as it was; Wait() renews it after each full second of frames.
void HeadlessSession::RunFrame() {
    Time::NextFrame();
    Clock::Advance(1.0 / Time::FRAMES_PER_SECOND);
    Timers::Tick();
    Graveyard::Clear();
}

void HeadlessSession::Wait(int seconds) {
    // Zero or a negative number runs nothing.
    for (; seconds > 0; --seconds) {
        for (int frame = 0; frame < Time::FRAMES_PER_SECOND; ++frame) {
            RunFrame();
        }
        Skip(0);
    }
}

void HeadlessSession::Skip(double seconds) {
    Clock::Advance(seconds);
    // The stamp is in whole seconds, rounded to the nearest: a clock at 100.6 gives 101. Skipping
    // 0 seconds just renews it.
    GlobalData::Instance().SetServerTimeStamp(std::llround(Clock::Now()));
}

void HeadlessSession::ForgetServerTime() {
    Stage::Clear();
    Graveyard::Clear();
}

} // namespace Deepward
