#pragma once

#include "tower/widgets/TowerWindow.h"

class BoardMonster;

/// Lists each kind of monster on the floor with what a fight against it would cost.
class HandbookWindow : public TowerWindow {
protected:
    void Start() override;
    /// What beating the monster brings.
    virtual std::string GainText(const BoardMonster& monster) const = 0;
    /// What the life that it takes is called.
    virtual std::string DamageWord(const BoardMonster& /*monster*/) const { return "伤害"; }

private:
    void Fill(Node& row, const BoardMonster& monster) const;
    std::string CostText(const BoardMonster& monster, int cost) const;
};
