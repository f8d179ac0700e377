/*
 * Turns the hero's final attributes, held keys and ending into separate score terms, which the
 * struct's Total adds up.
 */
#include "tower50/rules/Ashgrove_Score.h"

#include <algorithm>

namespace {

// With the knee at 440, 450 becomes 450 + 2 * 10 = 470.
int Steepened(int attribute) {
    return attribute + 2 * std::max(attribute - Ashgrove_Score::KNEE, 0);
}

} // namespace

Ashgrove_Score Ashgrove_Score::Of(const HeroStats& hero, const std::array<int, 3>& keysHeld,
                                  int endingType) {
    // Endings 1, 2 and 3 give 2000, 4000 and 8000; other values give 0.
    return {.hp = hero.HP / 40,
            .atk = 4 * Steepened(hero.ATK),
            .def = 2 * Steepened(hero.DEF),
            .keys = 10 * keysHeld[0] + 50 * keysHeld[1] + 400 * keysHeld[2],
            .boss = endingType >= 1 && endingType <= 3 ? 1000 << endingType : 0};
}
