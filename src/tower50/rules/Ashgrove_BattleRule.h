#pragma once

#include "tower/rules/BattleRule.h"
#include "tower50/rules/Ashgrove_Mode.h"

/// The fights and hazards of the 50-floor tower, all known before they happen.
namespace Ashgrove_BattleRule {

/// The least life that a magic hit and a squeeze leave.
constexpr int LEAST_HP_AFTER_MAGIC = -1;
constexpr int LEAST_HP_AFTER_SQUEEZE = 1;

/// The item that doubles the hero's attack against this kind of monster; 0 for none.
int BaneOf(int monsterId);

/// `hero.ATK` is the attack against this monster, doubled if the hero holds its bane. With
/// `trueCost` a fight that would kill the hero still gives its cost.
Forecast Predict(const HeroStats& hero, const MonsterStats& monster, Ashgrove_Mode mode,
                 bool trueCost);
/// The cost when the monster strikes first, which may be more than the hero has.
/// Forecast::UNWINNABLE when he cannot hurt it.
int AmbushCost(const HeroStats& hero, const MonsterStats& monster, Ashgrove_Mode mode);

/// A negative `ancientDropGold` means the same in every mode.
int DropGold(int dropGold, int ancientDropGold, Ashgrove_Mode mode);
/// What two squeezing monsters take, at `rate` percent.
int SqueezeDamage(int heroHp, int rate);
/// The monsters that no bomb kills on any floor.
bool IsBombProof(int monsterId);

} // namespace Ashgrove_BattleRule
