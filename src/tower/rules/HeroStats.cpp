/*
 * Converts the hero's attributes to and from their saved list and applies the arithmetic of levels
 * and items. The order in FromAttr and GetAttr must stay the same, or saved games would load with
 * values swapped.
 */
#include "tower/rules/HeroStats.h"

#include <algorithm>

namespace {

constexpr size_t ATTRIBUTE_COUNT = 7;
constexpr int BULK_LEVELS = 3;
constexpr int BULK_LEVELS_POWER = 20;
constexpr int PROP_LEVEL_POWER = 10;

} // namespace

std::optional<HeroStats> HeroStats::FromAttr(const std::vector<int>& attr) {
    if (attr.size() != ATTRIBUTE_COUNT) {
        return std::nullopt;
    }
    return HeroStats{attr[0], attr[1], attr[2], attr[3], attr[4], attr[5], attr[6]};
}

std::vector<int> HeroStats::GetAttr() const {
    return {HP, ATK, DEF, SPEED, LEVEL, EXP, GOLD};
}

void HeroStats::BuyLevels(int levels) {
    if (levels != 1 && levels != BULK_LEVELS) {
        return;
    }
    LEVEL += levels;
    HP += levels * levelupHp;
    // Three levels bought together give a flat 20 attack and 20 defence, not 3 * 7 = 21, while
    // life still rises by 3000.
    ATK += levels == 1 ? levelupAtk : BULK_LEVELS_POWER;
    DEF += levels == 1 ? levelupDef : BULK_LEVELS_POWER;
}

void HeroStats::AddPropLevel(int levels) {
    LEVEL += levels;
    HP += levels * levelupHp;
    ATK += levels * PROP_LEVEL_POWER;
    DEF += levels * PROP_LEVEL_POWER;
}

void HeroStats::Take(const ItemGains& gains, int count) {
    // Negative gains count as 0, so an item cannot lower an attribute.
    const auto total = [count](int gain) { return count * std::max(gain, 0); };
    HP += total(gains.HP);
    ATK += total(gains.ATK);
    DEF += total(gains.DEF);
    SPEED += total(gains.SPEED);
    // Levels bring their own bonus on top of the item's other gains: two items of one level each
    // add 2000 life, 20 attack and 20 defence.
    AddPropLevel(total(gains.LEVEL));
    EXP += total(gains.EXP);
    GOLD += total(gains.GOLD);
}

ItemGains HeroStats::Blessing() const {
    // Integer division drops the remainder, so 1000 life yields 333. The hero is not changed here.
    return {.HP = HP / 3, .ATK = ATK / 3, .DEF = DEF / 3};
}
