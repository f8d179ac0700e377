/*
 * Presents three games. One opens its store page, while the other two record an event and tell the
 * player to begin from the start menu.
 */
#include "menu/UIRecGames.h"

#include "platform/engine/Desktop.h"
#include "platform/ui/Button.h"
#include "services/StatSDK.h"
#include "tower/TowerSettings.h"
#include "tower/widgets/TowerUi.h"

void UIRecGames::Start() {
    // OnVelkNewClick opens the address unchecked and relies on this: the button is hidden while no
    // page is set.
    Bind("VelkNewButton", {this, &UIRecGames::OnVelkNewClick})
        .SetActive(!TowerSettings::Get("siblingStorePage").empty());
    Bind("Velk50Button", {this, &UIRecGames::OnVelk50Click});
    Bind("Velk24Button", {this, &UIRecGames::OnVelk24Click});
    FocusOnRows({{"VelkNewButton"}, {"Velk50Button"}, {"Velk24Button"}});
    Bind("closeBtn", {this, [this] { CloseNow(); }});
}

void UIRecGames::OnVelkNewClick() {
    StatSDK::Instance().Event("recGames_velknew");
    Desktop::OpenUrl(TowerSettings::Get("siblingStorePage"));
}

void UIRecGames::PointToStartMenu(const std::string& statEvent) {
    StatSDK::Instance().Event(statEvent);
    TowerUi::Tip("在开始界面，点击开始游戏，即可开启挑战");
}
