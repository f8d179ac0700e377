#pragma once

#include "tower/objects/SpecialAttack.h"

/// Drains a share of the hero's life.
class BloodSuckingMonster : public SpecialAttack {
public:
    /// In percent.
    int BloodSucking = 0;

    void Configure(const Element& element) override;

protected:
    void Announce() const override;
};
