#include "campaign/TrialPlayer.h"
#include "city/StoreManager.h"
#include "city/StrengthenManager.h"
#include "platform/base/Random.h"
#include "rogue/Explore_rougeManager.h"
#include "support/rules/RulesTest.h"

namespace Deepward {
namespace {

class TrialBalanceTest : public RulesTest {
protected:
    static constexpr int RUNS = 20;

    int ClearsOf(int difficulty) {
        const Campaign::TrialPlayer player([this] { RunFrame(); });
        int clears = 0;
        for (int attempt = 0; attempt < RUNS; ++attempt) {
            Random::Seed(attempt);
            clears += player.Play(difficulty) ? 1 : 0;
            // The experience would make each run easier than the last.
            run.expNum = 0;
            run.GameEnd();
        }
        return clears;
    }

    /// All that the city can give short of armaments: every strengthening, and the best bread.
    static void Strengthen() {
        constexpr int TOP_LEVEL = 10;
        for (const int breadTool : {32021, 32022, 32023, 32024}) {
            StoreManager::Instance().Add(breadTool, 1);
        }
        for (const StrengthenType type : StrengthenManager::TYPES) {
            Saved().strengthenDic[type] = TOP_LEVEL;
        }
    }

private:
    Explore_rougeManager& run = Explore_rougeManager::Instance();
};

TEST_F(TrialBalanceTest, ANewcomerUsuallyClearsTheFirstDifficultyButNotTheLaterOnes) {
    EXPECT_GE(ClearsOf(1), RUNS * 3 / 4);
    EXPECT_LE(ClearsOf(3), RUNS * 3 / 4);
    EXPECT_LE(ClearsOf(5), 1);
}

TEST_F(TrialBalanceTest, AStrongCityCanClearTheLastDifficulty) {
    Strengthen();
    EXPECT_GE(ClearsOf(6), RUNS / 4);
}

} // namespace
} // namespace Deepward
