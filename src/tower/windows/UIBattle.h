#pragma once

#include "platform/engine/Component.h"

class HeroAttributes;
class BoardMonster;
class Image;

/// Shows two fighters of either tower and their strikes. It only draws: BattleManager fights.
class UIBattle : public Component {
public:
    void SetData(const HeroAttributes& player, const BoardMonster& monster);
    void PlayerBeAttacked(int damage, int hp) const { ShowStrike("hero", damage, hp); }
    void MonsterBeAttacked(int damage, int hp) const { ShowStrike("enemy", damage, hp); }

protected:
    void Update() override { ShowEnemyAvatar(); }

private:
    void ShowEnemyAvatar() const;
    void ShowStrike(std::string_view fighter, int damage, int hp) const;
    void ShowBoom(Vec2 position) const;

    /// The monster on the board, whose portrait follows its frames.
    Handle<Image> figure_;
};
