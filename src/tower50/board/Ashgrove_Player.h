#pragma once

#include "tower/board/BoardHero.h"
#include "tower/board/TowerGame.h"

/// The hero of the 50-floor tower, who does not even turn while he is held.
class Ashgrove_Player : public BoardHero {
public:
    void ChangeDirection(int padDirection) override {
        if (TowerGame::Instance()->playerCanMove()) {
            BoardHero::ChangeDirection(padDirection);
        }
    }
};
