#pragma once

#include "tower/board/StepSpot.h"

/// Takes the hero to a cell of another floor, in either tower.
class Stairs : public StepSpot {
public:
    int toFloorNum = -1;
    Cell toGrid{-1, -1};

    void Configure(const Element& element) override;

protected:
    void OnHeroArrives() override;
};
