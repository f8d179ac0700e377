/*
 * Weighs the hero in points of ATK: 200 HP count as one, 100 GOLD or EXP as 16.
 */
#include "route/tower24/Climb.h"

double Climb::Wealth() const {
    constexpr double PER_COIN = 0.16;
    constexpr double PER_LIFE = 0.005;
    return hero.ATK + hero.DEF + PER_COIN * (hero.GOLD + hero.EXP) + PER_LIFE * hero.HP;
}
