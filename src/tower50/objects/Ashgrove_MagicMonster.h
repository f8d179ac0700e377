#pragma once

#include "tower50/objects/Ashgrove_Hazard.h"

/// Burns the hero at every step that ends next to it, to the death if need be.
class Ashgrove_MagicMonster : public Ashgrove_Hazard {
public:
    void Configure(const Element& element) override;

protected:
    void OnHeroBeside(Cell monsterCell, Cell toHero) override;

private:
    int MAGIC_ATK = 0;
};
