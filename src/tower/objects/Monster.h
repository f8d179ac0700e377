#pragma once

#include "tower/board/BoardMonster.h"

/// A monster of the 24-floor tower, which grows as the bosses fall.
class Monster : public BoardMonster {
public:
    MonsterPowers Powers() const;
    bool isMagicAttak() const override { return magicAttak; }
    /// Brings its values up to date with the bosses beaten and, in mode "magic", with the hero.
    void ReFreshMonsterProperty();

    Forecast Predict(bool trueCost) const override;
    void Battle() override;
    /// The hero has won, losing that much life.
    void Defeat(int playerHurt);

protected:
    void Awake() override;

private:
    void CountFight(int playerHurt) const;

    bool magicAttak = false;
};
