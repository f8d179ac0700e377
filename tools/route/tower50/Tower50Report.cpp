/*
 * Replays a route from a restart and prints a line whenever a move raises the debt or the highest
 * floor, then a summary with the figures of the goal's demands.
 */
#include "route/tower50/Tower50Report.h"

#include <fmt/ranges.h>

namespace {

void PrintHero(const std::string& moment, const Ascent& ascent) {
    const HeroStats& hero = ascent.hero;
    fmt::print("{:<9} life {:>5}  attack {:>3}  defence {:>3}  gold {:>5}  keys {}  altars {}\n",
               moment, hero.HP, hero.ATK, hero.DEF, hero.GOLD, fmt::join(ascent.Keys(), "/"),
               fmt::join(ascent.purchases, "/"));
}

} // namespace

void Report(Tower50Puzzle& puzzle, const Route& route) {
    puzzle.Restart();
    const Ascent& ascent = puzzle.game.ascent;
    for (const Move move : route) {
        // A copy is needed, since `ascent` refers to the puzzle's own state, which Try changes.
        const Ascent before = ascent;
        puzzle.Try(move);
        if (ascent.debt > before.debt) {
            fmt::print("  loan of {:.0f} for {}\n", ascent.debt - before.debt, puzzle.NameOf(move));
        }
        // Going back to a lower floor prints nothing, and the hero is shown as he stands after the
        // whole move.
        if (ascent.highestFloor > before.highestFloor) {
            PrintHero(fmt::format("floor {}", ascent.highestFloor), ascent);
        }
    }
    PrintHero(puzzle.IsGoalMet() ? "won" : "not won", ascent);
    fmt::print("{} moves, effort {}, debt {:.0f}, ending {}", route.size(), ascent.effort,
               ascent.debt, ascent.ending);
    for (const Ambition::Demand& demand : puzzle.ambition.demands) {
        fmt::print(", {} {} of {}", demand.what, demand.figure(puzzle.game), demand.least);
    }
    fmt::print("\n");
}
