#pragma once

#include "platform/engine/Component.h"

class HeroAttributes;
class BoardMonster;

/// Shows the two fighters and their strikes. It only draws: BattleManager fights.
class UIBattle : public Component {
public:
    void SetData(const HeroAttributes& player, const BoardMonster& monster);
    void PlayerBeAttacked(int damage, int hp) const { ShowStrike("hero", damage, hp); }
    void MonsterBeAttacked(int damage, int hp) const { ShowStrike("enemy", damage, hp); }

private:
    void ShowStrike(std::string_view fighter, int damage, int hp) const;
    void ShowBoom(Vec2 position) const;
};
