#pragma once

#include "tower50/objects/Ashgrove_Hazard.h"

/// Two of these take a share of the hero's life when he steps between them, but never all of it.
class Ashgrove_SqueezeMonster : public Ashgrove_Hazard {
public:
    void Configure(const Element& element) override;

protected:
    void OnHeroBeside(Cell monsterCell, Cell toHero) override;

private:
    /// In percent.
    int SQUEEZE_ATK_RATE = 0;
    /// It has had its turn in this step, so its partner must not squeeze again.
    bool isChecked = false;
};
