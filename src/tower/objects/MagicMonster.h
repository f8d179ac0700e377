#pragma once

#include "tower/objects/SpecialAttack.h"

/// Takes a fixed amount of the hero's life with a spell.
class MagicMonster : public SpecialAttack {
public:
    int MAGIC_ATK = 0;

    void Configure(const Element& element) override;

protected:
    void Announce() const override;
};
