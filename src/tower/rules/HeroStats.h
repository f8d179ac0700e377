#pragma once

#include <optional>
#include <vector>

/// What picking up an item adds to the hero.
struct ItemGains {
    int HP = 0;
    int ATK = 0;
    int DEF = 0;
    int SPEED = 0;
    int LEVEL = 0;
    int EXP = 0;
    int GOLD = 0;

    bool operator==(const ItemGains&) const = default;
};

/// The hero's seven attributes and the rules by which he grows.
struct HeroStats {
    static constexpr int levelupHp = 1000;
    static constexpr int levelupAtk = 7;
    static constexpr int levelupDef = 7;

    int HP = 1000;
    int ATK = 10;
    int DEF = 10;
    int SPEED = 1;
    int LEVEL = 1;
    int EXP = 0;
    int GOLD = 0;

    /// The saved form: the attributes in the order above. Any other length is no hero.
    static std::optional<HeroStats> FromAttr(const std::vector<int>& attr);
    std::vector<int> GetAttr() const;

    /// Levels from a shop, which sells them singly or in threes; any other number does nothing.
    void BuyLevels(int levels);
    /// Levels from an item, which are worth more than bought ones.
    void AddPropLevel(int levels);
    /// Applies the positive gains of `count` items.
    void Take(const ItemGains& gains, int count = 1);
    /// What the cross's blessing adds: a third of life, attack and defence.
    ItemGains Blessing() const;

    bool operator==(const HeroStats&) const = default;
};
