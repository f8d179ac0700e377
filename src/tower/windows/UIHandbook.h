#pragma once

#include "tower/widgets/TowerWindow.h"

class Monster;

/// Lists each kind of monster on the floor with what a fight against it would cost.
class UIHandbook : public TowerWindow {
protected:
    void Start() override;

private:
    static void Fill(Node& row, const Monster& monster);
};
