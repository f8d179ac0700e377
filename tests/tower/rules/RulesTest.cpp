/*
 * Checks the battle forecast, boss upgrades and shop trades as plain calculations, with no board
 * or running game involved. Results are mostly compared whole, so a wrong value in one field fails
 * the case. The forecast is covered twice: against worked numbers, and against a simulation that
 * has to reach the same cost.
 */
#include <gtest/gtest.h>

#include "tower/rules/BattleRule.h"
#include "tower/rules/BossUpgrades.h"
#include "tower/rules/ShopRules.h"

namespace {

const MonsterStats GUARD{.HP = 200, .ATK = 80, .DEF = 40};

HeroStats Hero(int hp, int atk, int def) {
    return {.HP = hp, .ATK = atk, .DEF = def};
}

// The plain hero deals 100 - 40 = 60, so 200 HP take four strikes and three blows of 80 - 50 = 30
// come back: cost 90. With 7 more attack, 3 * 67 = 201 is enough, which saves one turn and 30
// life.
TEST(BattleRule, ForecastsCostAndCriticalAttack) {
    const struct {
        const char* what;
        HeroStats hero;
        MonsterPowers powers;
        Forecast expected;
    } cases[] = {
        {"plain", Hero(1000, 100, 50), {}, {90, 4, 7, 1, 30}},
        {"drain", Hero(1000, 100, 50), {.bloodSucking = 20}, {290, 4, 7, 1, 30}},
        {"spell", Hero(1000, 100, 50), {.magicAtk = 15}, {105, 4, 7, 1, 30}},
        {"magic strikes", Hero(1000, 100, 50), {.magicStrikes = true}, {240, 4, 7, 1, 80}},
        {"exactly lethal", Hero(90, 100, 50), {}, {-1, 4, 7, 1, 30}},
        {"cannot pierce", Hero(1000, 40, 50), {}, {-1, 0, 1, 0, 0}},
        {"one blow", Hero(1000, 240, 0), {.magicAtk = 15}, {15, 1, 0, 0, 0}},
        {"armoured", Hero(1000, 100, 80), {}, {0, 4, 7, 1, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BattleRule::Predict(c.hero, GUARD, c.powers, false), c.expected) << c.what;
    }
    // A cost equal to the hero's HP is a defeat, but with the last argument true the forecast
    // still reports the 90.
    EXPECT_EQ(BattleRule::Predict(Hero(90, 100, 50), GUARD, {}, true).cost, 90);
}

// The range starts at attacks that cannot pierce DEF 40 and ends past 240, where one blow is
// enough, so both edges of the formula are compared.
TEST(BattleRule, ForecastAgreesWithTheFightStrikeByStrike) {
    for (int atk = 35; atk < 250; ++atk) {
        const HeroStats hero = Hero(700, atk, 55);
        const MonsterPowers powers{.bloodSucking = 25};
        EXPECT_EQ(BattleRule::Predict(hero, GUARD, powers, false).cost,
                  BattleRule::Simulate(hero, GUARD, powers, false));
    }
}

// One damage per strike means 65537 strikes and 65536 blows of 65536 in return. That is 2^32,
// which would become a cost of 0 in 32 bits.
TEST(BattleRule, AnEndlessFightDoesNotWrapRoundIntoAWinnableOne) {
    const MonsterStats giant{.HP = 65537, .ATK = 65536, .DEF = 0};
    EXPECT_EQ(BattleRule::Predict(Hero(1000, 1, 0), giant, {}, false).cost, Forecast::UNWINNABLE);
}

TEST(BattleRule, MonstersTurnMagicOnlyAboveTheRate) {
    EXPECT_FALSE(BattleRule::TurnsMagic(100, 50, 50));
    EXPECT_TRUE(BattleRule::TurnsMagic(100, 50, 51));
}

TEST(BossUpgrades, TheLaterBossOverridesTheEarlier) {
    EXPECT_EQ(BossUpgrades::Apply(20012, GUARD, true, false).HP, 3333);
    EXPECT_EQ(BossUpgrades::Apply(20012, GUARD, true, true).HP, 4999);
    EXPECT_EQ(BossUpgrades::Apply(20008, GUARD, true, false), GUARD);
}

// One level gives the same HP from either source, but ATK and DEF end at 17 when it is bought
// singly and at 20 when it is found.
TEST(HeroStats, ALevelIsWorthWhatItsSourceGives) {
    HeroStats single{.EXP = 100}, triple{.EXP = 270}, found;
    EXPECT_TRUE(ShopRules::Trade(ShopRules::Get(3).offers[0], single));
    EXPECT_TRUE(ShopRules::Trade(ShopRules::Get(4).offers[0], triple));
    found.Take({.LEVEL = 1});
    EXPECT_EQ(single.GetAttr(), (std::vector{2000, 17, 17, 1, 2, 0, 0}));
    EXPECT_EQ(triple.GetAttr(), (std::vector{4000, 30, 30, 1, 4, 0, 0}));
    EXPECT_EQ(found.GetAttr(), (std::vector{2000, 20, 20, 1, 2, 0, 0}));
}

TEST(ShopRules, ARefusedTradeChangesNothing) {
    HeroStats hero{.GOLD = 24};
    EXPECT_FALSE(ShopRules::Trade(ShopRules::Get(1).offers[1], hero));
    EXPECT_EQ(hero, HeroStats{.GOLD = 24});
}

} // namespace
