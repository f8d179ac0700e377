/*
 * Plays complete trial runs with fixed random seeds and counts how many of twenty end with every
 * layer's boss beaten. ClearsOf starts each run and drives ClearLayer from layer to layer;
 * ClearLayer picks a room per level and hands it to Visit or Fight. The parts share the run and
 * battle singletons: TrialRun::Enter comes before Fight, which takes the enemy from the run, and
 * the team that Visit builds is the one that fights next.
 */
#include "battle/BattleManager.h"
#include "city/HeroManager.h"
#include "city/StoreManager.h"
#include "city/StrengthenManager.h"
#include "platform/base/Random.h"
#include "rogue/Explore_rougeManager.h"
#include "rogue/GlobalInfo.h"
#include "rogue/TrialCamp.h"
#include "rogue/TrialRun.h"
#include "support/rules/RulesTest.h"

#include <algorithm>

namespace Deepward {
namespace {

/// Plays whole runs as a sensible player who looks one room ahead: camps first and elites last,
/// recruits until the team is full and then upgrades, and bread when a fight turns bad.
class TrialBalanceTest : public RulesTest {
protected:
    // The thresholds in the tests are shares of this number in whole-number division: RUNS * 3 / 4
    // is 15 and RUNS / 4 is 5.
    static constexpr int RUNS = 20;

    void SetUp() override { battle.SetAutomatic(true); }

    // Attempts use the seeds 0 to 19, so each difficulty faces the same set of seeds. ClearLayer
    // stands first in the loop condition so that the last layer is played too; a lost fight ends
    // the loop at once.
    int ClearsOf(int difficulty) {
        int clears = 0;
        for (int attempt = 0; attempt < RUNS; ++attempt) {
            Random::Seed(attempt);
            TrialRun::Start(difficulty);
            while (ClearLayer() && !TrialRun::IsOnLastLayer()) {
                TrialRun::NextLayer();
            }
            clears += run.bossNum == TrialRun::LAYER_COUNT ? 1 : 0;
            // The experience would make each run easier than the last.
            run.expNum = 0;
            // Lost runs are ended as well, so that the next attempt does not start on top of an
            // open one.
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
    // The position in the list is the rank: camp 0, chest 1, enemy 2. A type that is not listed
    // makes find return the end, which is rank 3, so elites and bosses come last.
    static int Dislike(const TrialRoom* room) {
        constexpr RoomType FAVOURITES[] = {RoomType::Camp, RoomType::Chest, RoomType::Enemy};
        return static_cast<int>(std::ranges::find(FAVOURITES, room->roomType) - FAVOURITES);
    }

    bool ClearLayer() {
        const TrialMap map = TrialRun::LoadMap();
        for (int level = 1; level <= TrialMap::MAX_LEVEL; ++level) {
            // Of equally ranked rooms the first wins. The list must not be empty, and its pointers
            // lead into map, which therefore has to outlive the room reference.
            const TrialRoom& room = *std::ranges::min(TrialRun::OpenRooms(map), {}, Dislike);
            TrialRun::Enter(room);
            if (!room.IsFight()) {
                Visit(room);
                TrialRun::Pass(map, room);
            } else if (Fight()) {
                TrialRun::WinFight(map, room);
            } else {
                return false;
            }
        }
        return true;
    }

    void Visit(const TrialRoom& room) {
        if (room.roomType == RoomType::Chest) {
            TrialRun::OpenChest(room.dropNum);
        } else if (std::ssize(run.members) < TrialCamp::TEAM_LIMIT) {
            // Both calls take the front offer and must mean the same unit, so new offers are drawn
            // only after it has joined.
            TrialCamp::Recruit(TrialCamp::Offers().front());
            TrialCamp::TryJoinTeam(TrialCamp::Offers().front());
            GlobalInfo::Instance().RandomheroID();
        } else {
            UpgradeOne();
        }
    }

    void UpgradeOne() {
        for (const int member : run.members) {
            const auto& upgrades = HeroManager::Instance().GetUpgradedHeroes(member);
            if (!upgrades.empty()) {
                TrialCamp::Upgrade(upgrades.front());
                // Upgrade changes run.members, the very list this loop walks, so the loop must not
                // go on after it.
                return;
            }
        }
    }

    bool Fight() {
        battle.InitBattle(run.members, {run.enemyId});
        battle.ContinueBattle();
        Team& allies = battle.GetTeam(TeamTag::Ally);
        while (!battle.Pause()) {
            if (allies.curHealth < allies.maxHealth / 2) {
                allies.UseBread();
            }
            battle.UpdateTime();
        }
        // The outcome is read before ClearBattle, while the team still holds its state from the
        // fight.
        const bool won = allies.curHealth > 0;
        battle.ClearBattle();
        return won;
    }

    Explore_rougeManager& run = Explore_rougeManager::Instance();
    BattleManager& battle = BattleManager::Instance();
};

// Out of 20 runs, at least 15 must clear difficulty 1, at most 15 difficulty 3 and at most one
// difficulty 5.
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
