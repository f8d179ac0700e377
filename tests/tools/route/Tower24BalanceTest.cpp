/*
 * Guards the balance of the tower with 24 floors by playing it as a puzzle. The kept routes are
 * replayed move by move and must still reach their goals and the figures that the achievements ask
 * for. Two further tests bound the difficulty from both sides: random play must get stuck, and a
 * short search must win.
 */
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "route/RouteSearch.h"
#include "route/tower24/Tower24Puzzle.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>

namespace {

int Power(const Climb& climb) {
    return climb.hero.ATK + climb.hero.DEF;
}

/// What the achievements ask of each goal's route.
const std::map<std::string, bool (*)(const Climb&)> DEMANDS = {
    {"classic",
     [](const Climb& climb) {
         // AchievementTest tries the same limits: 2250 and 2550 for the blessed stats, 10000 for
         // the drain and 100 harmless kills. They have to change together.
         return climb.blessed.ATK >= 2250 && climb.blessed.DEF >= 2550 && climb.batHarmless &&
                climb.greatestDrain >= 10'000 && climb.harmlessKills >= 100;
     }},
    {"easy", [](const Climb& climb) { return climb.highestFloor == 21; }},
    {"magic", [](const Climb& climb) { return climb.dragonSlain; }},
    {"power", [](const Climb& climb) { return Power(climb) >= 10'080; }},
    {"frail", [](const Climb& climb) { return Power(climb) <= 7000; }},
    {"attack", [](const Climb& climb) { return climb.hero.ATK >= 7000; }},
    {"life", [](const Climb& climb) { return climb.hero.HP >= 240'000; }},
    {"levels", [](const Climb& climb) { return climb.hero.LEVEL >= 200 && Power(climb) >= 9340; }},
    {"level-one",
     [](const Climb& climb) { return climb.hero.LEVEL == 1 && climb.hero.HP >= 36'000; }},
    {"unhurt", [](const Climb& climb) { return climb.won; }},
    {"last-drop", [](const Climb& climb) { return climb.leastDrain == 0; }},
};

TEST(Tower24Balance, TheKeptRoutesStillEarnTheirAchievements) {
    Log::Recorder errors;
    for (const Goal& goal : Goal::All()) {
        SCOPED_TRACE(goal.name);
        Tower24Puzzle puzzle(goal);
        const std::string text = Files::Read("tests/tools/route/routes/" + goal.name + ".route");
        for (const Move move : RouteSearch::FromText(puzzle, text)) {
            // Stops at the first move that no longer works and names it, since the rest of the
            // route builds on it. The goals after this one are then not tried.
            ASSERT_EQ(puzzle.Try(move), Puzzle::Outcome::Done) << puzzle.NameOf(move);
        }
        EXPECT_TRUE(puzzle.IsGoalMet());
        // A goal without an entry in DEMANDS makes at() throw, so a new goal needs a demand of its
        // own.
        EXPECT_TRUE(DEMANDS.at(goal.name)(puzzle.GetClimb()));
    }
    EXPECT_TRUE(errors.Take().empty());
}

TEST(Tower24Balance, APlayerWhoDoesWhateverComesToHandGetsStuck) {
    Tower24Puzzle puzzle(Goal::Named("classic"));
    Route moves(puzzle.MoveCount());
    std::iota(moves.begin(), moves.end(), 0);
    // One seeded generator serves all the games, so they differ from each other but are the same
    // on every run.
    Dice dice(1);
    for (int game = 0; game < 50; ++game) {
        puzzle.Restart();
        // any_of stops at the first move that is done, so each shuffle yields one random possible
        // move. The loop ends when a whole pass finds none.
        do {
            std::ranges::shuffle(moves, dice);
        } while (std::ranges::any_of(
            moves, [&puzzle](Move move) { return puzzle.Try(move) == Puzzle::Outcome::Done; }));
        // With no move left and the game not over, the player is stuck.
        EXPECT_FALSE(puzzle.IsOver()) << "game " << game;
    }
}

TEST(Tower24Balance, AShortSearchFromNothingWins) {
    Tower24Puzzle puzzle(Goal::Named("classic"));
    const Route route = RouteSearch::Improve(puzzle, {}, {.rounds = 1500});
    // The search has played on this puzzle, so the route is replayed from a new start. Single
    // outcomes are ignored here, as only the goal counts.
    puzzle.Restart();
    for (const Move move : route) {
        puzzle.Try(move);
    }
    EXPECT_TRUE(puzzle.IsGoalMet());
}

} // namespace
