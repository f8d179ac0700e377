#include "support/rules/HeadlessGame.h"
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
#include "config/BuildingDBManager.h"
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
#include "platform/base/Timers.h"
#include "platform/engine/Stage.h"
#include "platform/package/Assets.h"
#include "rogue/Explore_rougeManager.h"
#include "services/GlobalData.h"
#include "support/TimerFrames.h"
#include "world/BagManager.h"
#include "world/ExploreManager.h"
#include "world/MapManager.h"

#include <cmath>

namespace Deepward {

namespace {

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

HeadlessGame::HeadlessGame() {
    Device::SetDataDir(dataDir_.Path());
    Clock::UseVirtual(EPOCH);
    Random::Seed(1);
    Skip(0);
    Assets::UseBuiltIn(Device::ProgramDir() + "/package");
    DBManager::Instance().Init();
    auto& saves = SaveManager::Instance();
    saves.SetCodec(MainSaveCodec());
    saves.Init();
    saves.SaveWhenTutorialFinished();
    Start();
}

HeadlessGame::~HeadlessGame() {
    Timers::Clear();
    ForgetServerTime();
    Singletons::ReleaseAll();
}

void HeadlessGame::Start() {
    SaveManager::Instance().Load(SaveManager::AUTO_SAVE_NAME);
    for (I_Manager* manager : Managers()) {
        manager->Init();
    }
    MapManager::Instance().LoadMap();
}

void HeadlessGame::Stop() {
    SaveManager::Instance().PauseAutoSave();
    for (I_Manager* manager : Managers()) {
        manager->Dispose();
    }
}

void HeadlessGame::Restart(double secondsAway) {
    SaveManager::Instance().Save(SaveManager::AUTO_SAVE_NAME);
    Stop();
    Skip(secondsAway);
    Start();
}

void HeadlessGame::Wait(int seconds) {
    for (; seconds > 0; --seconds) {
        RunTimers(1);
        Skip(0);
    }
}

void HeadlessGame::Skip(double seconds) {
    Clock::Advance(seconds);
    GlobalData::Instance().SetServerTimeStamp(std::llround(Clock::Now()));
}

void HeadlessGame::ForgetServerTime() {
    Stage::Clear();
    Graveyard::Clear();
}

void HeadlessGame::Build(int buildingId) {
    StoreManager::Instance().Add(DB().BuildingDB->GetCost(buildingId));
    BuildManager::Instance().Construct(buildingId);
}

void HeadlessGame::SetOut(const ItemDic& items, const ItemDic& heroes) {
    auto& bag = BagManager::Instance();
    bag.Repick();
    for (const auto& [itemId, count] : items) {
        StoreManager::Instance().Add(itemId, count);
        bag.Add(itemId, true, count);
    }
    for (const auto& [heroId, count] : heroes) {
        HeroManager::Instance().Add(heroId, count);
        bag.Add(heroId, false, count);
    }
    MapManager::Instance().AccessCity(false, true, BackCityReasonEnum::None);
}

void HeadlessGame::GoTo(int pointId) {
    auto& world = MapManager::Instance();
    for (const auto& [cell, id] : world.CurMap().points) {
        if (id == pointId) {
            world.MoveTo(cell);
            return;
        }
    }
    Fail("map {} has no point {}", world.CurMapId(), pointId);
}

} // namespace Deepward
