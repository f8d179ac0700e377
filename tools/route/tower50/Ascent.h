#pragma once

#include "route/TowerMap.h"
#include "tower/rules/HeroStats.h"
#include "tower50/rules/Ashgrove_Ids.h"

#include <bitset>
#include <climits>

/// How one game of the 50-floor tower stands, the board and the story's variables aside.
struct Ascent {
    static constexpr int FIRST_ITEM = Ashgrove_ItemId::YELLOW_KEY;
    static constexpr int ITEM_COUNT = Ashgrove_ItemId::FLOOR_FLYER - FIRST_ITEM + 1;
    static constexpr int MOST_NOTES = 64;

    HeroStats hero;
    Spot spot;
    int highestFloor = 0;
    std::array<int, ITEM_COUNT> bag{};
    /// By altar, the lowest first.
    std::array<int, 4> purchases{};
    /// 1 to 3 once the game is won.
    int ending = 0;
    bool isDead = false;

    /// A rough measure of how long the game takes to play.
    int effort = 0;
    /// The life and keys that the hero was lent, in percent of what they were worth at the time.
    double debt = 0;

    std::bitset<ITEM_COUNT> everHeld;
    std::bitset<MOST_NOTES> notes;
    int mostGold = 0;
    int holyWaterLife = 0;
    int appraisal = 0;
    int leastLifeAfterFight = INT_MAX;
    int leastLifeSqueezed = INT_MAX;

    int Count(int item) const { return bag[item - FIRST_ITEM]; }
    std::array<int, 3> Keys() const { return {bag[0], bag[1], bag[2]}; }
    int Purchases() const { return purchases[0] + purchases[1] + purchases[2] + purchases[3]; }
};
