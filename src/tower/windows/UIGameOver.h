#pragma once

#include "tower/widgets/TowerWindow.h"

/// The defeat screen, which leads back to the start menu.
class UIGameOver : public TowerWindow {
protected:
    void Start() override;

private:
    void GameOver();
};
