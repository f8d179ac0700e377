#pragma once

#include "tower/rules/HeroStats.h"
#include "tower/rules/MonsterStats.h"

#include <cstdint>

/// How a monster fights besides trading blows.
struct MonsterPowers {
    /// Its strikes ignore the hero's defence.
    bool magicStrikes = false;
    /// Percent of the hero's life taken as the fight starts.
    int bloodSucking = 0;
    /// Life taken as the fight starts, unless it sucks blood.
    int magicAtk = 0;
};

/// The outcome of a fight, known before it starts.
struct Forecast {
    static constexpr int UNWINNABLE = -1;

    /// Life the hero loses, or UNWINNABLE.
    int cost = UNWINNABLE;
    int needTurn = 0;
    /// Attack still needed to win a turn sooner, or to do any harm at all.
    int nextATK = 0;
    /// Turns and life that this much more attack would save.
    int nextTurn = 0;
    int nextCost = 0;

    bool operator==(const Forecast&) const = default;
};

/// The fight of the 24-floor tower: strikes in turn, the hero first, and no chance involved.
namespace BattleRule {

/// Rounds up a division that is done in single precision.
int CeilDivide(int64_t dividend, int divisor);
/// A long fight against a hard hitter must not wrap round into a cheap one.
int Saturate(int64_t value);

int HeroStrike(const HeroStats& hero, const MonsterStats& monster);
int MonsterStrike(const HeroStats& hero, const MonsterStats& monster, const MonsterPowers& powers);
int SpecialCost(const MonsterPowers& powers, int heroHp);

/// Fills in the three `next` fields from `needTurn` and the monster's strike.
void PredictNextSaving(Forecast& forecast, const HeroStats& hero, const MonsterStats& monster,
                       int64_t strike);
/// With `trueCost` a fight that would kill the hero still gives its cost.
Forecast Predict(const HeroStats& hero, const MonsterStats& monster, const MonsterPowers& powers,
                 bool trueCost);
/// The cost found strike by strike, UNWINNABLE when the monster outlasts the hero.
int Simulate(const HeroStats& hero, const MonsterStats& monster, const MonsterPowers& powers,
             bool trueCost);

/// Mode "magic": a monster that the hero has outgrown at this rate (in percent) strikes by magic.
bool TurnsMagic(int monsterAtk, int rate, int heroDef);

} // namespace BattleRule
