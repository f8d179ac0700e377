/*
 * Leads from a running game to its other windows. The slots, achievements and help take the menu's
 * place, the settings hide it until they close, and the store opens while the menu stays. Going
 * back to the start scene saves game "24" first.
 */
#include "menu/UIMenu.h"

#include "menu/UIHelp.h"
#include "menu/UISave.h"
#include "menu/UISetting.h"
#include "menu/UIStore.h"
#include "platform/ui/Button.h"
#include "services/GlobalData.h"
#include "services/UIManager.h"
#include "tower/MapManager.h"
#include "tower/save/SaveLoad.h"
#include "tower/widgets/TowerUi.h"
#include "tower/windows/UIAchievement.h"

void UIMenu::Start() {
    Bind("SaveButton", {this, &UIMenu::OnSaveClick});
    Bind("LoadButton", {this, &UIMenu::OnLoadClick});
    Bind("SettingsButton", {this, &UIMenu::OnSettingsClick});
    Bind("AchievementButton", {this, &UIMenu::OnAchievementClick});
    Bind("HelpButton", {this, &UIMenu::OnHelpClick});
    Bind("StoreButton", {this, &UIMenu::OnStoreClick});
    Bind("MainMenuButton", {this, &UIMenu::OnMainMenuClick});
    Bind("BackButton", {this, [this] { PopOut(); }});
    Bind("closeBtn", {this, [this] { PopOut(); }});
    FocusOnRows({{"SaveButton", "LoadButton", "SettingsButton"},
                 {"AchievementButton", "HelpButton", "StoreButton"},
                 {"MainMenuButton", "BackButton"}});
    HoldHero();
    RaisePad();
    PopIn();
}

void UIMenu::OnSaveClick() {
    OpenSlots(UISaveType::Save);
}

void UIMenu::OnLoadClick() {
    OpenSlots(UISaveType::Load);
}

void UIMenu::OpenSlots(UISaveType type) {
    TowerUi::Open<UISave>("Prefabs/UI/Save").InitButtons(type);
    CloseNow();
}

void UIMenu::OnSettingsClick() {
    TowerUi::Open<UISetting>("Prefabs/UI/Settings")
        .SetCloseCallback({this, &UIMenu::OnSettingsClosed});
    // Hidden rather than closed, because the callback handed to the settings belongs to this
    // object and has to switch it on again.
    GetNode().SetActive(false);
}

void UIMenu::OnSettingsClosed() {
    GetNode().SetActive(true);
    if (FloorKeeper::Instance()->hasShowMonsterCost) {
        FloorKeeper::Instance()->ShowMonsterCost();
    }
}

void UIMenu::OnAchievementClick() {
    UIAchievement::Open(GlobalData::Instance().game);
    CloseNow();
}

void UIMenu::OnHelpClick() {
    UIHelp::Open(GlobalData::Instance().game);
    CloseNow();
}

void UIMenu::OnStoreClick() {
    // Without a MapManager there is no floor to check, and the store opens. The tip is shown on
    // floor 0 only.
    if (MapManager::Instance() && MapManager::Instance()->curFloorNum() == 0) {
        TowerUi::Tip("0层不能使用商城");
        return;
    }
    TowerUi::Open<UIStore>("Prefabs/UI/Store").SetStage(GlobalData::Instance().game);
}

void UIMenu::OnMainMenuClick() {
    // Shared by the direct way out and by the question. It is unowned because it uses nothing of
    // this menu.
    const Action leave(Unowned, TowerUi::LoadStartScene);
    // The game is compared first, so SaveAll does not run for other games and they leave at once.
    // If saving fails, the player has to confirm before the progress is given up.
    if (GlobalData::Instance().game == "24" && !SaveLoad::Instance()->SaveAll()) {
        UIManager::Instance()->Confirm("当前进度没能保存，仍要返回主界面吗？", leave);
        return;
    }
    leave();
}
