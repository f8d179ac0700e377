/*
 * Defines the goals and the merit by which each ranks its wins. The merits add up logarithms, so
 * they weigh relative gains and not absolute ones. Tower24Puzzle::Score adds the merit to a large
 * base once the goal is met, so merits matter between wins and may be negative, as for "frail".
 */
#include "route/tower24/Goal.h"

#include "route/Goals.h"

#include <algorithm>
#include <cmath>

namespace {

// One percent more is worth about 10 points whatever the size: 1000 * ln(1.01) is 9.95. Adding 1
// makes zero score 0 instead of minus infinity, and as a double even INT_MAX can take it without
// overflow.
double Growth(double value) {
    return 1000 * std::log(value + 1);
}

double Power(const Climb& climb) {
    return Growth(climb.hero.ATK + climb.hero.DEF);
}

/// A strong finish without much running about.
double Brisk(const Climb& climb) {
    // Doubling the effort costs about 173 points, as much as losing some 16 percent of the wealth.
    return Growth(climb.Wealth()) - Growth(climb.effort) / 4;
}

double DragonSlayer(const Climb& climb) {
    return Brisk(climb) + (climb.dragonSlain ? 500 : 0);
}

/// The feats along the way: a blessing when strong, a great drain, fights without a scratch, and
/// every tool.
double Feats(const Climb& climb) {
    // The caps stop a search from chasing one feat without end: the hundredth harmless kill still
    // earns 5 points, the next none.
    return Brisk(climb) + Growth(std::min(climb.blessed.ATK, 2250)) +
           Growth(std::min(climb.blessed.DEF, 2550)) +
           Growth(std::min(climb.greatestDrain, 10'000)) + (climb.batHarmless ? 100 : 0) +
           5 * std::min(climb.harmlessKills, 100) + 100 * static_cast<double>(climb.tools.size());
}

double Levels(const Climb& climb) {
    return 3 * Growth(std::min(climb.hero.LEVEL, 200)) + Power(climb);
}

double Life(const Climb& climb) {
    return Growth(climb.hero.HP) - Growth(climb.effort) / 2;
}

} // namespace

const std::vector<Goal>& Goal::All() {
    static const std::vector<std::string> wakeDragon = {"随它去吧"};
    // Built on the first call and kept, so references to a goal stay valid.
    static const std::vector<Goal> goals = {
        {.name = "classic", .merit = Feats},
        {.name = "easy",
         .mode = "easy",
         .answers = {"到此为止，点亮长明灯"},
         .endsInCellar = false,
         .merit = Brisk},
        {.name = "magic",
         .mode = "magic",
         .magicRate = 50,
         .answers = wakeDragon,
         .watchesFights = false,
         .attackShare = 90,
         .merit = DragonSlayer},
        {.name = "power", .merit = Power},
        {.name = "frail",
         .attackShare = 70,
         .merit = [](const Climb& climb) { return -Power(climb); }},
        {.name = "attack",
         .attackShare = 90,
         .merit = [](const Climb& climb) { return Growth(climb.hero.ATK); }},
        {.name = "life", .merit = Life},
        {.name = "levels", .merit = Levels},
        {.name = "level-one", .gainsLevels = false, .buysLife = false, .merit = Life},
        {.name = "unhurt", .bleedsUpstairs = false, .attackShare = 30, .merit = Brisk},
        {.name = "last-drop",
         .savesPotions = true,
         .merit = [](const Climb& climb) { return Brisk(climb) - Growth(climb.leastDrain) / 4; }},
    };
    return goals;
}

const Goal& Goal::Named(const std::string& name) {
    return Goals::Named(All(), name);
}
