#pragma once

#include "tower/board/HeroAttributes.h"

/// The hero's attributes in the 24-floor tower, where he also has levels.
class PlayerManager : public Singleton<PlayerManager, HeroAttributes> {
public:
    /// Takes the attributes of the saved game, if it has any.
    void Init();

    /// Levels as a shop sells them.
    void AddLevel(int levels);
    bool IsEnoughExp() const { return EXP >= TRADE_PRICE; }
    bool IsEnoughGold() const { return GOLD >= TRADE_PRICE; }

private:
    static constexpr int TRADE_PRICE = 500;
};
