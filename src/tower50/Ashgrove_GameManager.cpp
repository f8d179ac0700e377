/*
 * Starts the 50-floor game, holds the hero still when asked, and ends the game once. Start begins
 * a new save or loads an old one, restores the managers from it, and then hands over to the story
 * with "Start". During play HoldHeroFor freezes the hero for a while, as the fights need, and
 * GameWin and GameOver both finish through End.
 */
#include "tower50/Ashgrove_GameManager.h"

#include "platform/base/Device.h"
#include "platform/base/Log.h"
#include "platform/story/Flowchart.h"
#include "services/AdSDKManager.h"
#include "services/DataFolder.h"
#include "services/EventManager.h"
#include "services/GameFamily.h"
#include "services/GlobalData.h"
#include "services/InitConfigs.h"
#include "tower/achievements/AchievementBook.h"
#include "tower/widgets/TowerUi.h"
#include "tower50/Ashgrove_BagManager.h"
#include "tower50/Ashgrove_DialogManager.h"
#include "tower50/Ashgrove_MapManager.h"
#include "tower50/Ashgrove_NotepadManager.h"
#include "tower50/Ashgrove_PlayerManager.h"
#include "tower50/rules/Ashgrove_Ids.h"
#include "tower50/save/Ashgrove_SaveLoad.h"

#include <map>
#include <utility>

namespace {

Flowchart& Chart() {
    return Ashgrove_DialogManager::Instance()->flowChat();
}

} // namespace

void Ashgrove_GameManager::Awake() {
    // Both values are defaults that last until RestoreState reads the save.
    DEBUG = false;
    DIFFICULT = "classic";
    Connect(TowerHooks::Instance().tower50);
}

void Ashgrove_GameManager::Start() {
    Log::Info("Ashgrove_GameManager Start!");
    DataFolder::BeginStart(GameFamily::Towers());
    Runekeep::InitConfigs::Instance().DoInit();
    GlobalData& global = GlobalData::Instance();
    global.game = "50";
    Log::Info("GameManager, Load Save: {}", global.curSaveName);
    if (isNewGame) {
        Ashgrove_SaveLoad::Instance()->Begin(global.difficult);
    } else if (!Ashgrove_SaveLoad::Instance()->Load(global.curSaveName)) {
        // With no save loaded there is nothing to restore, so the start stops here and the story
        // is not shown.
        LeaveDamagedSave();
        return;
    }
    RestoreState();
    AdSDKManager::Instance().Init();
    if (isNewGame) {
        // Comes after RestoreState, since the bag's Init there sets the contents from the save and
        // would wipe out the sword and shield.
        EquipNewHero();
    }
    EventManager::Instance().TriggerEvent("OnBagChanged");
    Ashgrove_DialogManager::Instance()->Show("Start");
}

void Ashgrove_GameManager::RestoreState() const {
    const Ashgrove_SaveLoad& save = *Ashgrove_SaveLoad::Instance();
    DEBUG = save.LoadDebugMode();
    DIFFICULT = save.LoadDifficultMode();
    Chart().SetStringVariable("DIFFICULT", DIFFICULT);
    Log::Info("Mode: {}", DIFFICULT);
    AchievementBook::ListenOnlyTo("50");

    Ashgrove_MapManager& map = *Ashgrove_MapManager::Instance();
    map.maxFloorNum = save.LoadPlayerMaxFloorNum();
    // A new game takes a fixed floor, but the hero's cell comes from the save in both cases.
    map.LoadMap(isNewGame ? Ashgrove_MapManager::FIRST_FLOOR : save.LoadPlayerFloorNum(),
                save.LoadPlayerGrid());
    Log::Info("NewGame: {}", isNewGame);
    Log::Info("DEBUG: {}", DEBUG);
    Ashgrove_PlayerManager::Instance()->Init();
    Ashgrove_BagManager::Instance()->Init();
    Ashgrove_NotepadManager::Instance()->Init();
}

void Ashgrove_GameManager::EquipNewHero() const {
    Ashgrove_BagManager::Instance()->Increase(Ashgrove_ItemId::SACRED_SWORD, 1);
    Ashgrove_BagManager::Instance()->Increase(Ashgrove_ItemId::SACRED_SHIELD, 1);
    Chart().SetStringVariable("GameVersion", Device::AppVersion());
}

std::string Ashgrove_GameManager::ModeLine() {
    static const std::map<std::string, const char*> LABELS = {{"classic", "经典模式"},
                                                              {"easy", "简单模式"},
                                                              {"ancient", "上古模式"},
                                                              {"difficult", "困难模式"}};
    const auto label = LABELS.find(DIFFICULT);
    // An unlisted mode gives an empty line; "easy" gives the version followed by "(50层 简单模式)".
    return label == LABELS.end()
               ? ""
               : fmt::format("Version: {} (50层 {})", Device::AppVersion(), label->second);
}

bool Ashgrove_GameManager::SaveFile(const std::string& slot) {
    return Ashgrove_SaveLoad::Instance()->SaveFile(slot);
}

void Ashgrove_GameManager::HoldHeroFor(float seconds, const Action& afterwards) {
    SetPlayerCanMove(false);
    // The hero is released before afterwards runs, so that it may hold him again: GameOver does so
    // through End, and the other order would let him walk about under the window. afterwards is
    // captured by copy because the caller's object may be gone when the delay ends.
    const auto release = [this, afterwards] {
        SetPlayerCanMove(true);
        afterwards();
    };
    Invoke({this, release}, seconds);
}

void Ashgrove_GameManager::GameWin(int type) {
    Log::Info("GameWin");
    // Set before End, so that the value is in place when the window opens.
    GameWinType = type;
    End("Prefabs_50/UI/GameEnd");
}

void Ashgrove_GameManager::GameOver() {
    Log::Info("GameOver");
    // Keeps the story from running on behind the window; GameWin does not stop it.
    Chart().StopAllBlocks();
    End("Prefabs_50/UI/GameOver");
}

// The exchange returns the old flag: the first call gets false and opens its window, while a later
// one gets true and does nothing.
void Ashgrove_GameManager::End(const std::string& window) {
    // Two spells of one step may both be the last.
    if (!std::exchange(ended_, true)) {
        SetPlayerCanMove(false);
        TowerUi::Open(window);
    }
}
