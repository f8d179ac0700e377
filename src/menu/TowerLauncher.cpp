/*
 * Starts a new tower game or continues a saved one. Both ways fill in the shared game state first
 * and load the scene after it, and an empty curSaveName stands for the running game.
 */
#include "menu/TowerLauncher.h"

#include "services/BundleManager.h"
#include "services/EventManager.h"
#include "services/GlobalData.h"
#include "services/StatSDK.h"
#include "tower/board/TowerGame.h"
#include "tower/save/SaveSlots.h"
#include "tower/widgets/TowerUi.h"

namespace {

void LoadScene(const std::string& game) {
    EventManager::Instance().CleanUp();
    // Any game other than "50" gets MainScene.
    Runekeep::BundleManager::LoadScene(game == "50" ? "Ashgrove_MainScene" : "MainScene");
}

} // namespace

void TowerLauncher::StartNew(const std::string& game, const std::string& mode) {
    // The deletion comes before any shared state is written, so a failure leaves everything as it
    // was.
    if (!SaveSlots::Delete("")) {
        TowerUi::Tip("无法清除上一局的进度，请检查数据文件夹");
        return;
    }
    TowerGame::isNewGame = true;
    GlobalData& global = GlobalData::Instance();
    global.curSaveName = "";
    global.game = game;
    global.difficult = mode;
    LoadScene(game);
    StatSDK::Instance().Event("Game" + game + "_" + mode + "Mode");
}

void TowerLauncher::Continue(const std::string& slot, const SaveInfo& save) {
    if (save.damaged) {
        TowerUi::Tip(SaveSlots::DAMAGED_TEXT);
        return;
    }
    TowerGame::isNewGame = false;
    GlobalData::Instance().curSaveName = slot;
    GlobalData::Instance().difficult = save.difficult;
    LoadScene(save.game);
}
