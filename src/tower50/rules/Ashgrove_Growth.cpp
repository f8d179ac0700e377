/*
 * Formulas for the hero's starting values, altar trades and percentage gains, which depend only on
 * their arguments.
 */
#include "tower50/rules/Ashgrove_Growth.h"

#include <algorithm>
#include <cmath>

namespace Ashgrove_Growth {

Start StartOf(Ashgrove_Mode mode) {
    return mode == Ashgrove_Mode::Easy ? Start{800, 15, 15, {3, 2, 1}} : Start{400, 10, 10};
}

int AltarPrice(int purchases, Ashgrove_Mode mode) {
    if (mode == Ashgrove_Mode::Easy) {
        // The first prices are 12, 20 and 44.
        return (purchases + 1) * (purchases - 1) * 8 + 20;
    }
    // The first prices are 20, 40 and 80.
    return purchases * (purchases + 1) * 10 + 20;
}

int AltarHp(int purchases) {
    return 100 * purchases + 100;
}

int AltarAtk(int shopId) {
    constexpr int STEPS[] = {2, 4, 8, 10};
    const auto altar = std::ranges::find(ALTARS, shopId);
    // STEPS runs parallel to ALTARS, so both must keep the same order and length: floor 12 is
    // second and gives 4.
    return altar == ALTARS.end() ? 0 : STEPS[altar - ALTARS.begin()];
}

int AltarDef(int shopId) {
    return 2 * AltarAtk(shopId);
}

int HolyWaterHp(const HeroStats& hero, Ashgrove_Mode mode) {
    if (IsAncient(mode)) {
        return 10 * hero.ATK + 5 * hero.DEF;
    }
    // Rounding comes before the factor of ten, so the result is a multiple of 10: 10 ATK and 10
    // DEF give 14.8, then 15, then 150.
    return 10 * static_cast<int>(std::nearbyint(0.74F * static_cast<float>(hero.ATK + hero.DEF)));
}

int PercentOf(int attribute, float rate) {
    return static_cast<int>(std::nearbyint(static_cast<float>(attribute) * rate / 100.0F));
}

} // namespace Ashgrove_Growth
