#pragma once

#include "tower/board/MapObject.h"
#include "tower/rules/BattleRule.h"

class UIMonsterCost;

/// A monster of the 24-floor tower. It fights only when the hero is sure to win.
class Monster : public MapObject, public MonsterStats {
public:
    int monsterId = 0;
    std::string monsterName;
    int SPEED = 1;

    void Configure(const Element& element) override;

    MonsterPowers Powers() const;
    bool isMagicAttak() const { return magicAttak; }
    /// Brings its values up to date with the bosses beaten and, in mode "magic", with the hero.
    void ReFreshMonsterProperty();
    /// Makes or updates its damage label.
    void UpdateMonsterCost(int cost, int nextATK);
    /// Gives a picture the look of a magic attacker.
    static void ShowAsMagic(Node& picture);

    void Battle();
    /// The hero has won, losing that much life.
    void Defeat(int playerHurt);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnCollided() override;
    void OnCollidedEnter() override;

private:
    void CountFight(int playerHurt) const;

    /// Whether its death runs the blocks "<name>_DIE" and "<name>_AFTER_DIE".
    bool TRIGGER_EVENT = false;
    bool magicAttak = false;
    Handle<UIMonsterCost> monsterCost;
};
