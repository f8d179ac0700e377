/*
 * These functions compute fights and hazards from the given numbers alone and change no state.
 * Predict is the core, and AmbushCost builds on its result. Products are formed in 64 bits and
 * then saturated to int.
 */
#include "tower50/rules/Ashgrove_BattleRule.h"

#include "tower50/rules/Ashgrove_Ids.h"

#include <algorithm>
#include <cmath>

namespace Ashgrove_BattleRule {

namespace {

using BattleRule::CeilDivide;
using BattleRule::Saturate;

/// In "difficult", a hero with this much attack kills before the monster can answer.
int OneBlowAtk(const MonsterStats& monster) {
    // A monster with 100 HP and 20 DEF needs 100 * 1.5 + 20 = 170 attack.
    constexpr float OVERKILL = 1.5F;
    return static_cast<int>(
        std::ceil(static_cast<float>(monster.HP) * OVERKILL + static_cast<float>(monster.DEF)));
}

int64_t StrikeOf(const MonsterStats& monster, const HeroStats& hero) {
    return std::max(monster.ATK - hero.DEF, 0);
}

} // namespace

int BaneOf(int monsterId) {
    using namespace Ashgrove_MonsterId;
    if (monsterId == VAMPIRE || monsterId == ORC || monsterId == ORC_WARRIOR) {
        return Ashgrove_ItemId::CROSS;
    }
    return monsterId == DRAGON ? Ashgrove_ItemId::DRAGON_DAGGER : 0;
}

Forecast Predict(const HeroStats& hero, const MonsterStats& monster, Ashgrove_Mode mode,
                 bool trueCost) {
    Forecast forecast;
    // The hero cannot hurt it, so the cost keeps its default. With 20 DEF against 15 ATK,
    // `nextATK` is 6, the least gain that does damage.
    if (monster.DEF >= hero.ATK) {
        forecast.nextATK = monster.DEF - hero.ATK + 1;
        return forecast;
    }
    const bool isDifficult = mode == Ashgrove_Mode::Difficult;
    const int64_t strike = StrikeOf(monster, hero);
    // With 50 HP, 10 DEF and 30 hero attack, each blow takes 20, so 3 turns are needed. At a
    // strike of 12 the cost is 24, as the last blow goes unanswered, but 36 in "difficult", where
    // it is answered too.
    const int turns = forecast.needTurn = CeilDivide(monster.HP, hero.ATK - monster.DEF);
    int damage = Saturate(strike * (isDifficult ? turns : turns - 1));

    if (isDifficult && hero.ATK >= OneBlowAtk(monster)) {
        damage = 0;
    } else if (isDifficult && turns == 1) {
        // One turn still costs a strike here, and only the one-blow threshold saves it. With 10 HP
        // and 5 DEF the threshold is 20, so a hero with 16 attack lacks 4.
        forecast.nextATK = OneBlowAtk(monster) - hero.ATK;
        forecast.nextTurn = 1;
        forecast.nextCost = damage;
    } else if (turns > 1) {
        BattleRule::PredictNextSaving(forecast, hero, monster, strike);
    }
    // Damage equal to the hero's life counts as lethal, so the cost is then filled in only for
    // `trueCost`.
    if (trueCost || damage < hero.HP) {
        forecast.cost = damage;
    }
    return forecast;
}

int AmbushCost(const HeroStats& hero, const MonsterStats& monster, Ashgrove_Mode mode) {
    const int cost = Predict(hero, monster, mode, true).cost;
    // "difficult" already counts one strike per turn, so striking first adds nothing there.
    if (cost == Forecast::UNWINNABLE || mode == Ashgrove_Mode::Difficult) {
        return cost;
    }
    return Saturate(cost + StrikeOf(monster, hero));
}

int DropGold(int dropGold, int ancientDropGold, Ashgrove_Mode mode) {
    // An ancient drop of 0 is a real value and pays nothing; only a negative one falls back.
    return IsAncient(mode) && ancientDropGold >= 0 ? ancientDropGold : dropGold;
}

int SqueezeDamage(int heroHp, int rate) {
    // The division rounds down: 33 percent of 250 is 82.
    return Saturate(int64_t{heroHp} * rate / 100);
}

bool IsBombProof(int monsterId) {
    using namespace Ashgrove_MonsterId;
    constexpr int PROOF[] = {DRAGON, SEALED_LORD, BOMB_PROOF, FINAL_LORD, HARD_LORD, ULTIMATE_LORD};
    return std::ranges::count(PROOF, monsterId) > 0;
}

} // namespace Ashgrove_BattleRule
