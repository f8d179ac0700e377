/*
 * Computes the outcome of a fight from plain values, without touching the hero or the monster.
 * Predict reaches the cost by formula and also works out what more attack would save, while
 * Simulate adds up the strikes one at a time. Both share the strike and special-cost rules, and
 * totals are kept in 64 bits until Saturate narrows them.
 */
#include "tower/rules/BattleRule.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace BattleRule {

int CeilDivide(int64_t dividend, int divisor) {
    // The divisor must not be 0. 10 / 3 gives 4; above 16,777,216 a float cannot hold every
    // integer, so large dividends may be rounded before the division.
    return static_cast<int>(std::ceil(static_cast<float>(dividend) / static_cast<float>(divisor)));
}

int Saturate(int64_t value) {
    return static_cast<int>(std::min<int64_t>(value, std::numeric_limits<int>::max()));
}

int HeroStrike(const HeroStats& hero, const MonsterStats& monster) {
    return std::max(hero.ATK - monster.DEF, 0);
}

int MonsterStrike(const HeroStats& hero, const MonsterStats& monster, const MonsterPowers& powers) {
    return std::max(powers.magicStrikes ? monster.ATK : monster.ATK - hero.DEF, 0);
}

int SpecialCost(const MonsterPowers& powers, int heroHp) {
    if (powers.bloodSucking > 0) {
        // Widened before multiplying so that a large life total cannot overflow; the division
        // rounds down, so 25 percent of 999 is 249.
        return Saturate(int64_t{powers.bloodSucking} * heroHp / 100);
    }
    return powers.magicAtk;
}

void PredictNextSaving(Forecast& forecast, const HeroStats& hero, const MonsterStats& monster,
                       int64_t strike) {
    // Held at 1 or more because it is used as a divisor. Example: hero ATK 30 against HP 100 and
    // DEF 10 needs 5 turns; for 4 turns criticalAtk is (100 + 40) / 4 = 35, so nextATK is 5 and
    // nextTurn is 5 - 100 / 25 = 1.
    const int fewerTurns = std::max(forecast.needTurn - 1, 1);
    const int criticalAtk = CeilDivide(monster.HP + int64_t{monster.DEF} * fewerTurns, fewerTurns);
    forecast.nextATK = std::max(criticalAtk - hero.ATK, 0);
    // A positive nextATK means criticalAtk exceeds the hero's ATK, which Predict has found to be
    // above the monster's DEF, so the divisor below is positive.
    if (forecast.nextATK > 0) {
        forecast.nextTurn = forecast.needTurn - CeilDivide(monster.HP, criticalAtk - monster.DEF);
        forecast.nextCost = Saturate(strike * forecast.nextTurn);
    }
}

Forecast Predict(const HeroStats& hero, const MonsterStats& monster, const MonsterPowers& powers,
                 bool trueCost) {
    Forecast forecast;
    if (monster.DEF >= hero.ATK) {
        // One point above the defence is the least that does harm: DEF 50 against ATK 40 needs 11
        // more.
        forecast.nextATK = monster.DEF - hero.ATK + 1;
        return forecast;
    }
    const int64_t strike = MonsterStrike(hero, monster, powers);
    forecast.needTurn = CeilDivide(monster.HP, HeroStrike(hero, monster));
    PredictNextSaving(forecast, hero, monster, strike);

    // The hero strikes first and the last blow ends the fight, so the monster strikes once less
    // than there are turns: 5 turns at 20 a strike cost 80.
    const int total = Saturate(strike * (forecast.needTurn - 1) + SpecialCost(powers, hero.HP));
    // Losing exactly all his life kills the hero, hence the strict comparison.
    if (trueCost || total < hero.HP) {
        forecast.cost = total;
    }
    return forecast;
}

int Simulate(const HeroStats& hero, const MonsterStats& monster, const MonsterPowers& powers,
             bool trueCost) {
    const int blow = HeroStrike(hero, monster);
    if (blow == 0) {
        return Forecast::UNWINNABLE;
    }
    int64_t lost = SpecialCost(powers, hero.HP);
    // Starts after the hero's first blow; each pass is one reply from a monster still alive.
    for (int monsterHp = monster.HP - blow; monsterHp > 0; monsterHp -= blow) {
        lost += MonsterStrike(hero, monster, powers);
    }
    return trueCost || lost < hero.HP ? Saturate(lost) : Forecast::UNWINNABLE;
}

bool TurnsMagic(int monsterAtk, int rate, int heroDef) {
    return static_cast<float>(monsterAtk * rate) / 100.0f < static_cast<float>(heroDef);
}

} // namespace BattleRule
