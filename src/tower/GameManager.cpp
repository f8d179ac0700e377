/*
 * Brings a saved or new game to life and ends it. Start opens the save, restores mode, story, play
 * time, hero and bag, enters the saved floor, and only then hands out the starting gifts of a new
 * game. GameWin and GameOver show the closing windows. The mode in DIFFICULT and the cheat flag
 * DEBUG are static, so other managers reach them without an instance.
 */
#include "tower/GameManager.h"

#include "platform/base/Device.h"
#include "platform/base/Log.h"
#include "platform/story/Flowchart.h"
#include "platform/ui/Label.h"
#include "services/AdSDKManager.h"
#include "services/DataFolder.h"
#include "services/GameFamily.h"
#include "services/GlobalData.h"
#include "services/InitConfigs.h"
#include "services/StatSDK.h"
#include "tower/BagManager.h"
#include "tower/DialogManager.h"
#include "tower/MapManager.h"
#include "tower/PlayerManager.h"
#include "tower/achievements/AchievementBook.h"
#include "tower/rules/ItemId.h"
#include "tower/save/SaveLoad.h"
#include "tower/widgets/TowerUi.h"

namespace {

constexpr int EASY_START_POWER = 15;
constexpr int EASY_YELLOW_KEYS = 3;

// The cheat notice comes first, whatever the mode. Easy and magic show the bare figures; otherwise
// the text says whether the win goes to the hall of fame, which a single gift is enough to rule
// out.
std::string VictoryText() {
    const PlayerManager& hero = *PlayerManager::Instance();
    const int gifts = DialogManager::Instance()->GiftCount();
    const std::string stats =
        fmt::format("等级：{}\n生命：{}\n攻击：{}\n防御：{}\n精灵眷顾次数：{}", hero.LEVEL, hero.HP,
                    hero.ATK, hero.DEF, gifts);
    if (GameManager::DEBUG) {
        return "因为使用了作者提供的挂，数据将不会上报名人堂和成就\n" + stats;
    }
    if (GameManager::DIFFICULT == "easy" || GameManager::DIFFICULT == "magic") {
        return stats;
    }
    return (gifts > 0 ? "因为使用了精灵的眷顾\n通关数据将不会上传到名人堂\n"
                      : "通关数据将上传到名人堂\n") +
           stats;
}

} // namespace

void GameManager::Start() {
    Log::Info("GameManager Start!");
    DataFolder::BeginStart(GameFamily::Towers());
    // Being static, the flag would otherwise carry over from a game played earlier in the same
    // run.
    DEBUG = false;
    Runekeep::InitConfigs::Instance().DoInit();
    GlobalData& global = GlobalData::Instance();
    global.game = "24";
    Log::Info("GameManager, Load Save: {}", global.curSaveName);
    // Without an open save the steps below would have nothing to restore from, so starting stops
    // here.
    if (!SaveLoad::Instance()->Open(global.curSaveName)) {
        LeaveDamagedSave();
        return;
    }
    RestoreState();
    AchievementBook::ListenOnlyTo("24");
    EnterSavedFloor();
    AfterStart();
    AdSDKManager::Instance().Init();
}

void GameManager::RestoreState() {
    const SaveLoad& save = *SaveLoad::Instance();
    Flowchart& story = DialogManager::Instance()->flowChat();
    Log::Info("NewGame: {}", isNewGame);
    DIFFICULT = save.LoadGameDifficult();
    magicModeRate = save.LoadMagicModeRate();
    // A new game takes its mode from GlobalData, in place of what the save gave.
    if (isNewGame) {
        DIFFICULT = GlobalData::Instance().difficult;
        Log::Info("Mode: {}", DIFFICULT);
        story.SetStringVariable("GameVersion", Device::AppVersion());
    }
    story.SetStringVariable("DIFFICULT", DIFFICULT);
    save.LoadFlowchartVariables();
    DialogManager::Instance()->Init();
    PlayerManager::Instance()->Init();
    BagManager::Instance()->Init();
}

void GameManager::EnterSavedFloor() {
    const SaveLoad& save = *SaveLoad::Instance();
    // Must be set before LoadMap, whose NoteProgress would otherwise report a floor reached long
    // ago as new progress.
    MapManager::Instance()->maxFloorNum = save.LoadPlayerMaxFloorNum();
    MapManager::Instance()->LoadMap(save.LoadPlayerFloorNum(), save.LoadPlayerGrid());
}

void GameManager::AfterStart() {
    // These gifts must follow RestoreState, which sets the stats and the bag from the save, and
    // are limited to a new game so that reloading does not add the keys again.
    if (isNewGame && DIFFICULT == "easy") {
        PlayerManager::Instance()->ATK = EASY_START_POWER;
        PlayerManager::Instance()->DEF = EASY_START_POWER;
        BagManager::Instance()->Increase(ItemId::YELLOW_KEY, EASY_YELLOW_KEYS);
        BagManager::Instance()->Increase(ItemId::BLUE_KEY, 1);
    } else if (isNewGame && DIFFICULT == "magic") {
        BagManager::Instance()->Increase(ItemId::HANDBOOK, 1);
    }
}

std::string GameManager::ModeLine() const {
    const auto line = [](const std::string& mode) {
        return fmt::format("Version: {} (24层 {})", Device::AppVersion(), mode);
    };
    if (DIFFICULT == "magic") {
        // The rate is a percentage: 150 is shown as 1.5.
        const std::string rate = fmt::format("{:.1f}", magicModeRate / 100.0);
        return line("魔改模式 系数" + (magicModeRate == 0 ? "未知" : rate));
    }
    return DIFFICULT == "classic" ? line("经典模式") : DIFFICULT == "easy" ? line("简单模式") : "";
}

bool GameManager::SaveFile(const std::string& slot) {
    return SaveLoad::Instance()->SaveFile(slot);
}

void GameManager::GameWin() {
    TowerUi::Open("Prefabs/UI/GameEnd").Get<Label>("GameObject/attr").SetText(VictoryText());
    if (!DEBUG) {
        StatSDK::Instance().OnAchievementUnlock("Game24_GameWin");
    }
}

void GameManager::GameOver() {
    TowerUi::Open("Prefabs/UI/GameOver");
}
