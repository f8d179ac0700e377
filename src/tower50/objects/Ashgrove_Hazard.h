#pragma once

#include "platform/engine/Component.h"

/// Beside a monster: something that happens whenever a step of the hero ends next to it.
/// Diagonals are safe.
class Ashgrove_Hazard : public Component {
protected:
    void Awake() override;
    void OnDestroy() override;

    /// `toHero` is the one step from the monster's cell to his.
    virtual void OnHeroBeside(Cell monsterCell, Cell toHero) = 0;

    /// Whether his shield wards off spells and squeezes.
    static bool HeroIsWarded();
    /// Takes life, down to `leastHp`, and holds the hero for a moment. With none left, the game
    /// ends then.
    static void Hit(int damage, int leastHp);

private:
    void OnStepEnd();
};
