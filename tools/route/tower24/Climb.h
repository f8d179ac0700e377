#pragma once

#include "tower/rules/HeroStats.h"

#include <array>
#include <climits>
#include <set>

/// How one game of the 24-floor tower stands, the board and the story's variables aside.
struct Climb {
    HeroStats hero;
    /// Yellow, blue and red.
    std::array<int, 3> keys{};
    /// The bag's other items.
    std::set<int> tools;
    int floor = 0;
    int highestFloor = 0;
    bool won = false;

    /// A rough measure of how long the game takes to play.
    int effort = 0;
    int harmlessKills = 0;
    int greatestDrain = 0;
    int leastDrain = INT_MAX;
    bool batHarmless = false;
    bool dragonSlain = false;
    /// The hero just after the cross's blessing.
    HeroStats blessed;

    /// All that the hero has, as the attack and defence it would buy.
    double Wealth() const;
};
