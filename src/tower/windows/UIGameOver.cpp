/*
 * Holds the hero on defeat and offers one button, which loads the start scene.
 */
#include "tower/windows/UIGameOver.h"

#include "platform/ui/Button.h"
#include "tower/widgets/TowerUi.h"

void UIGameOver::Start() {
    FocusOn({Bind("GameOverButton", {this, &UIGameOver::GameOver})});
    HoldHero();
    HidePad();
}

void UIGameOver::GameOver() {
    TowerUi::LoadStartScene();
}
