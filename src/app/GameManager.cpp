/*
 * Brings the main game up in one pass through Awake: settings first, then the save and its
 * managers, then the map, and last the tutorial or the normal entry. The normal entry starts a
 * transition, and CheckConnection polls for the server's time to settle it. The transition holds
 * the callbacks for the city or the world and for a missing server. Reaching the city or the world
 * sets successLoading, and until then pauses are ignored.
 */
#include "app/GameManager.h"

#include "app/MainGameManagers.h"
#include "app/StartUpDialogs.h"
#include "app/save/MainSaveCodec.h"
#include "app/save/UpdateManager.h"
#include "city/ProduceManager.h"
#include "city/windows/UICity.h"
#include "city/windows/UIOfflineProduce.h"
#include "config/DBManager.h"
#include "core/AudioManager.h"
#include "core/CheatManager.h"
#include "core/EventManager.h"
#include "core/GameCamera.h"
#include "core/GameDefine.h"
#include "core/GameLoopManager.h"
#include "core/save/SaveManager.h"
#include "platform/base/Device.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/base/Timers.h"
#include "platform/engine/Templates.h"
#include "rogue/windows/TrialComponents.h"
#include "services/DataFolder.h"
#include "services/GameFamily.h"
#include "services/GlobalData.h"
#include "services/InitConfigs.h"
#include "services/ServiceSettings.h"
#include "services/StatSDK.h"
#include "ui/StartSceneManager.h"
#include "ui/UIManager.h"
#include "ui/UITip.h"
#include "ui/UITransition.h"
#include "world/ExploreManager.h"
#include "world/MapManager.h"
#include "world/tutorial/TutorialManager.h"
#include "world/tutorial/UITutorial.h"
#include "world/windows/UIWorld.h"

#include <nlohmann/json.hpp>

namespace Deepward {
namespace {

// Stands in for the map's id when the transition leads to the city.
constexpr int CITY = 0;

void LogVersions(const std::string& saveVersion) {
    Log::Info("游戏版本：{}", Device::AppVersion());
    Log::Info("存档版本：{}", saveVersion);
}

/// Upgrades the save of an older version. One of a newer version never gets this far: it is
/// refused as it is read.
void UpgradeSave() {
    // InitAll does not start this manager, though DisposeAll disposes of it, so it is started
    // here.
    UpdateManager::Instance().Init();
    LogVersions(Saved().lastApplicationVersion.value_or(""));
    UpdateManager::Instance().UpdateArchive();
}

/// Brings the managers up on the record that was loaded.
void StartOnSave() {
    Log::Info("{}", Device::AppVersion());
    // A record without an applicationVersion has not been played on yet. It gets the tutorial,
    // unless that is skipped, and has nothing to upgrade below.
    if (!Saved().applicationVersion && !CheatManager::Instance().SkipTutorialMode()) {
        TutorialManager::Instance().Init();
    } else {
        Log::Info("ok");
    }
    MainGameManagers::InitAll();
    if (Saved().applicationVersion) {
        UpgradeSave();
    }
}

/// Starts on the save, or on its copy when the save is damaged or cannot be played on.
void StartOnSaveOrCopy(SaveManager& saves) {
    // Stays outside the try, so a refusal of a newer save goes straight to LoadGame. Only a
    // failure to start on a loaded record leads to the copy below.
    saves.Load(SaveManager::AUTO_SAVE_NAME);
    try {
        StartOnSave();
        return;
    } catch (const std::exception& error) {
        // A save that is read but cannot be played may have a sound copy, as a damaged one may.
        if (!saves.LoadCopy(SaveManager::AUTO_SAVE_NAME, error.what())) {
            // Rethrows the first error, so the player's report tells why the save itself failed.
            throw;
        }
    }
    // What the first attempt brought up goes, as at the scene's end, and the windows come back.
    MainGameManagers::DisposeAll();
    UIManager::Instance().Init();
    // A failure on the copy is not caught here, and ends in the upload offer that Awake makes.
    StartOnSave();
}

void GetOfflineProduce() {
    ProduceManager& production = ProduceManager::Instance();
    const ItemDic yield = production.FixedOfflineProduce();
    // An empty yield needs no window and is handed over at once. Otherwise the window stays up
    // with the yield, and meanwhile OnApplicationPause holds production back.
    if (yield.empty()) {
        production.ActualGetOfflineProduce(yield);
    } else {
        UIManager::Instance().PopupView<UIOfflineProduce>().ShowOfflineProduce(yield);
    }
}

} // namespace

void GameManager::Awake() {
    GetNode().AddComponent<GameLoopManager>();
    GlobalData::Instance().game = GameNameEnum::Deepward;
    // Must be set before DoInit, because OnInitConfigs falls back on this value when the reply
    // names no CDN.
    GameDefine::RES_CDN_PATH = ServiceSettings::Instance().url + "/" + GameDefine::RES_CDN_FOLDER;
    GameDefine::QQGroupStr.clear();
    DataFolder::BeginStart(GameFamily::MainGame());
    InitConfigs::Instance().DoInit({this, &GameManager::OnInitConfigs});

    try {
        if (!LoadGame()) {
            // The refusal is already on the screen. Auto-save stays off, so that the refused file
            // is not overwritten behind it.
            SaveManager::Instance().PauseAutoSave();
            return;
        }
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        StartUpDialogs::OfferUpload(error.what());
        // The record in memory may be only half started, so it must not replace the file that the
        // player is asked to upload.
        SaveManager::Instance().PauseAutoSave();
        StatSDK::Instance().Event("DW_save_crash");
        return;
    }

    UIManager::Instance().ShowView<UITip>(LayerEnum::Tips);
    SaveManager::Instance().TellWhyUnwritten();
    MapManager::Instance().LoadMap();
    if (TutorialManager::Instance().FirstTimeEnter()) {
        UIManager::Instance().ShowView<UITutorial>();
    } else {
        ShowUI();
    }
}

bool GameManager::LoadGame() {
    // The windows and the save folder come first, because a failure needs both for its dialog.
    UIManager::Instance().Init();
    SaveManager& saves = SaveManager::Instance();
    // Loading decodes the file through this codec, so it must be in place first.
    saves.SetCodec(MainSaveCodec());
    saves.Init();

    // The managers read these tables as they start.
    DBManager::Instance().Init();
    try {
        StartOnSaveOrCopy(saves);
        return true;
    } catch (const NewerSaveError& error) {
        // A newer save is not damaged, so it gets its own dialog here and not the upload offer.
        LogVersions(error.saveVersion);
        StartUpDialogs::RefuseNewerSave(error.saveVersion, Device::AppVersion());
        return false;
    }
}

void GameManager::OnInitConfigs(const Json& configs) {
    // A key missing from the reply leaves the present value as it is. The reply must be a JSON
    // object, since value throws on any other kind.
    GameDefine::RES_CDN_PATH = configs.value("CDN", GameDefine::RES_CDN_PATH);
    GameDefine::QQGroupStr = configs.value("QQGroup", GameDefine::QQGroupStr);
    EventManager::Instance().TriggerEvent(EventEnum::OnGemChange);
}

void GameManager::ShowUI() {
    const MapManager& maps = MapManager::Instance();
    const bool inCity = maps.Citin();
    // In the city this passes 0 and EnterCity; on a map with id 3 it passes 3 and EnterWorld. The
    // handle must be stored before CheckConnection is hooked up, which uses it.
    ui = UIManager::Instance().StartModifiedMapTransition(
        inCity ? CITY : maps.CurMapId(),
        {this, inCity ? &GameManager::EnterCity : &GameManager::EnterWorld},
        {Unowned, StartUpDialogs::ReportNoServer});
    Timers::AddUpdate({this, &GameManager::CheckConnection});
}

void GameManager::CheckConnection() {
    const bool answered = GlobalData::Instance().GetServerLastTimeStamp() > 0;
    timer -= Time::DELTA;
    // An answer on the very update on which the time runs out still counts as one, because
    // answered alone is passed on.
    if (answered || timer <= 0) {
        // Unhooked before the result is set, so the transition is settled only once.
        Timers::Remove({this, &GameManager::CheckConnection});
        ui->SetResult(answered);
    }
}

void GameManager::EnterCity() {
    // The failure paths in Awake never get here, so auto-save stays paused after them.
    SaveManager::Instance().ContinueAutoSave();
    ExploreManager::Instance().SendBack(true);
    UIManager::Instance().ShowView<UICity>();
    MapManager::Instance().ExecuteOnSetPlayerCanMove(false);
    AudioManager::Instance().SwitchBgm(Bgm::City);
    FinishEntering();
}

void GameManager::EnterWorld() {
    SaveManager::Instance().ContinueAutoSave();
    UIManager::Instance().ShowView<UIWorld>();
    MapManager::Instance().ExecuteOnSetPlayerCanMove(true);
    AudioManager::Instance().SwitchBgm(Bgm::World);
    FinishEntering();
}

void GameManager::FinishEntering() {
    GetOfflineProduce();
    // Set last, so a pause that comes before entering is finished does nothing.
    successLoading = true;
}

void GameManager::OnApplicationPause(bool paused) {
    if (!successLoading) {
        return;
    }
    const DateTime now = DateTime::Now();
    const std::int64_t serverTime = GlobalData::Instance().GetServerLastTimeStamp();
    if (paused) {
        lastPauseDateTime = now;
        newLastPauseDateTime = serverTime;
    }
    EventManager& bus = EventManager::Instance();
    // On a pause lastPauseDateTime has just become now, so this is 0. On a resume 90 seconds later
    // it is 90.
    const auto secondsAway = static_cast<float>(now.SecondsSince(lastPauseDateTime));
    bus.TriggerEvent(EventEnum::OnGamePause, paused, secondsAway);
    // A resume is passed on here only if the server's clock has moved since the pause: with 1000
    // noted then, 1000 sends nothing and 1001 does.
    if (paused || serverTime > newLastPauseDateTime) {
        bus.TriggerEvent(EventEnum::NewOnGamePause, paused, 0.0F);
    }
    Log::Info("On Pause  {}", paused ? "True" : "False");

    // An offline yield that is still on offer would be paid twice if production resumed.
    const bool yieldOnOffer(UIManager::Instance().TryGetView<UIOfflineProduce>());
    // A pause takes production offline even while the yield is on offer; only the resume is held
    // back.
    if (MapManager::Instance().Citin() && (paused || !yieldOnOffer)) {
        ProduceManager::Instance().SetOnlineStatus(!paused, true);
    }
}

void GameManager::OnDestroy() {
    // Comes first, so that no auto-save writes the record while its managers are being taken down.
    SaveManager::Instance().PauseAutoSave();
    MainGameManagers::DisposeAll();
}

void RegisterMainGameComponents() {
    Templates::RegisterComponent<GameCamera>("Deepward.GameCamera");
    Templates::RegisterComponent<GameManager>("Deepward.GameManager");
    Templates::RegisterComponent<StartSceneManager>("Deepward.StartSceneManager");
    RegisterTrialComponents();
}

} // namespace Deepward
