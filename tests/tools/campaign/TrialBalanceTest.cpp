/*
 * Plays the trial twenty times at a difficulty and holds the number of clears against bounds. The
 * runs are seeded by their number, and what one has earned is taken away before the next, so that
 * difficulties meet on equal terms.
 */
#include "campaign/Bot.h"
#include "campaign/TrialPlayer.h"
#include "platform/base/Random.h"
#include "rogue/Explore_rougeManager.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace Deepward::Campaign {
namespace {

class TrialBalanceTest : public testing::Test {
protected:
    static constexpr int RUNS = 20;
    static constexpr double EPOCH = 1'800'000'000;

    int ClearsOf(int difficulty) {
        const TrialPlayer player([this] { session.RunFrame(); });
        Explore_rougeManager& run = Explore_rougeManager::Instance();
        int clears = 0;
        for (int attempt = 0; attempt < RUNS; ++attempt) {
            // Seeds 0 to 19 come back for each difficulty, so a failure can be repeated.
            Random::Seed(attempt);
            clears += player.Play(difficulty) ? 1 : 0;
            // The experience would make each run easier than the last.
            run.expNum = 0;
            run.GameEnd();
        }
        return clears;
    }

    TempDir dataDir;
    Session session{dataDir.Path(), 1, EPOCH};
};

TEST_F(TrialBalanceTest, ANewcomerUsuallyClearsTheFirstDifficultyButNotTheLaterOnes) {
    // At least 15 of the 20 runs; the third difficulty may reach 15 but not pass it.
    EXPECT_GE(ClearsOf(1), RUNS * 3 / 4);
    EXPECT_LE(ClearsOf(3), RUNS * 3 / 4);
    EXPECT_LE(ClearsOf(5), 1);
}

TEST_F(TrialBalanceTest, TheCityOfAFinishedCampaignCanClearTheLastDifficulty) {
    SealCheck sealCheck(session);
    // The campaign is played in the same session, so the runs after it start from the city it has
    // built.
    Bot(session, sealCheck).Play(std::nullopt);
    EXPECT_GE(ClearsOf(6), RUNS / 2);
}

} // namespace
} // namespace Deepward::Campaign
