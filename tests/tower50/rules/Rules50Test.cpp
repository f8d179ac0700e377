/*
 * Checks the battle, growth and score rules as plain functions, without a scene. The fights share
 * one guard, who deals 80 - 50 = 30 a blow to a hero of 50 defence. The modes differ in how often
 * he strikes.
 */
#include "tower50/rules/Ashgrove_BattleRule.h"
#include "tower50/rules/Ashgrove_Growth.h"
#include "tower50/rules/Ashgrove_Score.h"

#include <gtest/gtest.h>

using enum Ashgrove_Mode;

namespace {

constexpr MonsterStats GUARD = {.HP = 200, .ATK = 80, .DEF = 40};

} // namespace

TEST(Rules50, ForecastsFightsInBothRuleSets) {
    const struct {
        Ashgrove_Mode mode;
        int atk;
        Forecast expected;
    } cases[] = {
        {Classic, 100, {90, 4, 7, 1, 30}}, {Difficult, 100, {120, 4, 7, 1, 30}},
        {Classic, 300, {0, 1, 0, 0, 0}},   {Difficult, 300, {30, 1, 40, 1, 30}},
        {Difficult, 340, {0, 1, 0, 0, 0}}, {Difficult, 200, {60, 2, 40, 1, 30}},
        {Classic, 40, {-1, 0, 1, 0, 0}},   {Ancient, 30, {-1, 0, 11, 0, 0}},
    };
    // At 100 attack the guard falls in 4 hits: he strikes 3 times in Classic (90) and 4 times in
    // Difficult (120). In Difficult a single hit of 260 still costs 30, and only 40 more attack,
    // 300 a hit, makes the fight free. Attack of 40 or less cannot hurt him, so the cost is -1 and
    // the third number is what is lacking to reach 41.
    for (const auto& [mode, atk, expected] : cases) {
        const HeroStats hero = {.HP = 1000, .ATK = atk, .DEF = 50};
        EXPECT_EQ(Ashgrove_BattleRule::Predict(hero, GUARD, mode, false), expected) << atk;
    }
}

TEST(Rules50, AFightThatTakesAllLifeIsRefusedButAnAmbushIsNot) {
    const HeroStats hero = {.HP = 90, .ATK = 100, .DEF = 50};
    // The cost of 90 equals the hero's life, and a fight must leave some life over.
    EXPECT_EQ(Ashgrove_BattleRule::Predict(hero, GUARD, Classic, false).cost, -1);
    EXPECT_EQ(Ashgrove_BattleRule::Predict(hero, GUARD, Classic, true).cost, 90);
    // An ambush adds one blow in Classic, 90 + 30. Difficult already counts four, so its cost
    // stays at 120.
    EXPECT_EQ(Ashgrove_BattleRule::AmbushCost(hero, GUARD, Classic), 120);
    EXPECT_EQ(Ashgrove_BattleRule::AmbushCost(hero, GUARD, Difficult), 120);
    EXPECT_EQ(Ashgrove_BattleRule::AmbushCost({.ATK = 40}, GUARD, Classic), -1);
}

TEST(Rules50, AltarPricesRise) {
    int total = 0;
    for (int purchases = 0; purchases < 21; ++purchases) {
        total += Ashgrove_Growth::AltarPrice(purchases, Ancient);
    }
    // The total agrees with a price of 20 + 10n(n + 1) after n purchases: 20, 40, 80 and so on.
    EXPECT_EQ(total, 31'220);
    EXPECT_EQ(Ashgrove_Growth::AltarPrice(0, Easy), 12);
    EXPECT_EQ(Ashgrove_Growth::AltarPrice(2, Easy), 44);
}

TEST(Rules50, HalvesRoundToTheEvenNeighbour) {
    EXPECT_EQ(Ashgrove_Growth::HolyWaterHp({.ATK = 10, .DEF = 15}, Easy), 180);
    EXPECT_EQ(Ashgrove_Growth::HolyWaterHp({.ATK = 100, .DEF = 100}, Ancient), 1500);
    // 12.5 goes down to 12 and 13.5 up to 14; rounding halves up would give 13 for the first.
    EXPECT_EQ(Ashgrove_Growth::PercentOf(125, 10), 12);
    EXPECT_EQ(Ashgrove_Growth::PercentOf(135, 10), 14);
}

TEST(Rules50, ScoresAnAncientGame) {
    const HeroStats hero = {.HP = 12'000, .ATK = 500, .DEF = 400};
    EXPECT_EQ(Ashgrove_Score::Of(hero, {5, 2, 1}, 2).Total(), 8130);
    EXPECT_EQ(Ashgrove_Score::Of(hero, {5, 2, 1}, -1).boss, 0);
}
