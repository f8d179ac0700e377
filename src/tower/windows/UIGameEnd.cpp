/*
 * Sets up the victory screen with its version line, two focused buttons, music and an "OnGameEnd"
 * event, then leads either back to the start scene or on to the other tower.
 */
#include "tower/windows/UIGameEnd.h"

#include "platform/engine/Desktop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "services/EventManager.h"
#include "tower/GameManager.h"
#include "tower/SoundManager.h"
#include "tower/TowerSettings.h"
#include "tower/widgets/TowerUi.h"

void UIGameEnd::Start() {
    Get<Label>("versionText").SetText(GameManager::Instance()->ModeLine());
    FocusOn({Bind("GameEndButton", {this, &UIGameEnd::GameEnd}),
             Bind("Goto50Button", {this, &UIGameEnd::OnGoto50Click})});
    HoldHero();
    HidePad();
    SoundManager::PlayBgMusic(SoundManager::endBgMusic);
    EventManager::Instance().TriggerEvent("OnGameEnd", 0);
}

void UIGameEnd::GameEnd() {
    TowerUi::LoadStartScene();
}

void UIGameEnd::OnGoto50Click() {
    // Without a configured page the button opens a help window instead of the browser.
    if (const std::string page = TowerSettings::Get("tower50StorePage"); !page.empty()) {
        Desktop::OpenUrl(page);
    } else {
        TowerUi::Open("Prefabs_50/UI/Help");
    }
}
