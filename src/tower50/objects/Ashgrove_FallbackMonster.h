#pragma once

#include "tower50/objects/Ashgrove_Hazard.h"

/// Steps away from the hero for as long as the cell behind it is free.
class Ashgrove_FallbackMonster : public Ashgrove_Hazard {
protected:
    void OnHeroBeside(Cell monsterCell, Cell toHero) override;
};
