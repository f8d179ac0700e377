#pragma once

#include "tower/widgets/TowerWindow.h"

/// The last decision: face the lord of the tower, or end the game without a fight.
class Ashgrove_UIGameEndChoice : public TowerWindow {
protected:
    void Start() override;

private:
    void SelectOne(int select_index);
};
