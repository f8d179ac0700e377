/*
 * Guards the balance of the tower with 50 floors by playing it as a puzzle. Kept routes must still
 * meet their ambitions, aimless play must reach no ending in three of the modes, and play that
 * takes cheap fights first must often win the easy one.
 */
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "route/RouteSearch.h"
#include "route/tower50/Tower50Puzzle.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>

namespace {

TEST(Tower50Balance, TheKeptRoutesStillMeetTheirGoalsWithNothingLent) {
    Log::Recorder errors;
    for (const Ambition& ambition : Ambition::All()) {
        SCOPED_TRACE(ambition.name);
        Tower50Puzzle puzzle(ambition);
        const auto text = Files::Read("tests/tools/route/routes50/" + ambition.name + ".route");
        for (const Move move : RouteSearch::FromText(puzzle, text)) {
            // Ends the test at the first move that is refused, named by the puzzle and traced to
            // its ambition.
            ASSERT_EQ(puzzle.Try(move), Puzzle::Outcome::Done) << puzzle.NameOf(move);
        }
        EXPECT_TRUE(puzzle.IsGoalMet());
    }
    EXPECT_TRUE(errors.Take().empty());
}

TEST(Tower50Balance, APlayerWhoDoesWhateverComesToHandGetsStuck) {
    for (const char* mode : {"classic", "ancient", "difficult"}) {
        Tower50Puzzle puzzle({.mode = mode});
        Route moves(puzzle.MoveCount());
        std::iota(moves.begin(), moves.end(), 0);
        // He does not go so far as to walk into harm or to waste tools.
        std::erase_if(moves, [&puzzle](Move move) {
            // Moves are told apart by their names, so a changed wording in NameOf would let these
            // back in unnoticed. The spaces keep longer words that contain "step" or "use" from
            // matching.
            const std::string name = puzzle.NameOf(move);
            return name.find(" step ") != name.npos || name.find(" use ") != name.npos;
        });
        Dice dice(1);
        // Trying a move also plays it, so any_of below makes at most one successful move for each
        // shuffle.
        const auto isDone = [&](Move move) { return puzzle.Try(move) == Puzzle::Outcome::Done; };
        for (int game = 0; game < 20; ++game) {
            puzzle.Restart();
            do {
                std::ranges::shuffle(moves, dice);
            } while (!puzzle.IsOver() && std::ranges::any_of(moves, isDone));
            // The loop also ends when the game is over, as a player may die on the way. Either way
            // no ending may have been reached, which 0 stands for.
            EXPECT_EQ(puzzle.game.ascent.ending, 0) << mode << ", game " << game;
        }
    }
}

TEST(Tower50Balance, APlayerWhoTakesTheCheapestFightFirstCanWinTheEasyMode) {
    Tower50Puzzle puzzle({.mode = "easy"});
    Dice dice(1);
    int wins = 0;
    for (int game = 0; game < 10; ++game) {
        // Starts from an empty route, so what is played is left to RouteSearch and the dice.
        RouteSearch::Play(puzzle, {}, dice);
        wins += puzzle.IsGoalMet() ? 1 : 0;
    }
    // Half of the ten games are enough.
    EXPECT_GE(wins, 5);
}

} // namespace
