#pragma once

#include "tower/board/MapObject.h"

/// Beside a Monster: an attack that lands as the fight starts. It only announces itself, once, at
/// first contact; the battle takes the life.
class SpecialAttack : public MapObject {
protected:
    void OnCollided() override;
    virtual void Announce() const = 0;
};
