#pragma once

#include "tower/widgets/TowerWindow.h"

/// Asks for the rate of a game in mode "magic".
class UIMagicModeRate : public TowerWindow {
protected:
    void Start() override;

private:
    void SelectOne(int rate);
};
