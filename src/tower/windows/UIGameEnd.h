#pragma once

#include "tower/widgets/TowerWindow.h"

/// The victory screen of the 24-floor game.
class UIGameEnd : public TowerWindow {
protected:
    void Start() override;

private:
    void GameEnd();
    void OnGoto50Click();
};
