/*
 * Plays whole trials from the city to the end panel and checks that the earnings are paid exactly
 * once, however the run ends: won, lost, given up, fled or forcibly quit. The fixture chooses
 * rooms and adds up what they should pay, so the total on the panel is compared with an
 * independent sum. Shorter tests write coins and experience straight into the run. City coins are
 * noted after the main game is entered and compared once the run is settled, in some cases after a
 * restart.
 */
#include "city/HeroManager.h"
#include "city/StrengthenManager.h"
#include "config/DBManager.h"
#include "config/HeroDBManager.h"
#include "core/RcrsSetting.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Stage.h"
#include "rogue/Explore_rougeManager.h"
#include "rogue/GlobalInfo.h"
#include "rogue/TrialCamp.h"
#include "rogue/TrialRun.h"
#include "rogue/TrialTest.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <set>

namespace Deepward {
namespace {

using testing::Contains;
using testing::HasSubstr;

class WholeRunTest : public TrialTest {
protected:
    /// Takes any kind of room that it has not seen yet, and otherwise the safest.
    void ClearLayer() {
        const TrialMap map = TrialRun::LoadMap();
        // The seed turns 0 when the run is over, which ends the loop after a lost fight instead of
        // looking for rooms that are gone.
        for (int level = 1; level <= TrialMap::MAX_LEVEL && Run().iSeed != 0; ++level) {
            AwaitMap();
            const TrialRoom& room =
                *std::ranges::max(TrialRun::OpenRooms(map), {}, [this](const TrialRoom* open) {
                    return std::tuple(!seen.contains(open->roomType),
                                      open->roomType == RoomType::Camp,
                                      open->roomType != RoomType::Elite);
                });
            seen.insert(room.roomType);
            Enter(room);
            if (room.IsFight()) {
                // Added before the fight on the assumption that it is won; a defeat shows up later
                // as a wrong layer or total.
                earned += room.allCoin;
                AwaitFight();
            } else if (room.roomType == RoomType::Chest) {
                // The plain dropNum is right only at the first difficulty, as chests pay a
                // multiple of it at higher ones.
                earned += room.dropNum;
                Play("press 打开宝箱\npress posBtn");
            } else {
                Camp();
            }
        }
    }

    std::set<RoomType> seen;
    int earned = 0;
    int upgrades = 0;

private:
    static std::string NameOf(int heroId) { return DB().HeroDB->GetName(heroId); }

    void Camp() {
        // While the team has room, a recruit is hired and at once moved up from the bench; a full
        // team gets an upgrade instead.
        if (std::ssize(Run().members) < TrialCamp::TEAM_LIMIT) {
            Play("press 招募新兵\npress " + NameOf(TrialCamp::Offers().front()));
            Play("press confirmBtn\npress 上阵队伍\npress heroCom\npress closeBtn");
        } else {
            UpgradeOne();
        }
        Play("press rogue_2Btn");
    }

    void UpgradeOne() {
        for (const int member : std::vector(Run().members)) {
            const auto& choices = HeroManager::Instance().GetUpgradedHeroes(member);
            if (!choices.empty()) {
                Play("press 选择一名英雄升级\nwait 0.3");
                // The list may be longer than the window, so a unit out of view is dragged into it
                // and left to settle before it is pressed by name.
                if (!Sees(NameOf(member))) {
                    Play("drag 360 1000 360 600 0.3\nwait 1");
                }
                Play("press " + NameOf(member) + "\npress " + NameOf(choices.front()) +
                     "\npress 接受");
                ++upgrades;
                // One upgrade uses the camp up. If no member has an upgrade, the camp is simply
                // left.
                return;
            }
        }
    }
};

TEST_F(WholeRunTest, ThreeLayersAreClearedPaidOnceAndOpenTheNextDifficulty) {
    // Enough to win whichever recruits the camps offer.
    for (const StrengthenType type : StrengthenManager::TYPES) {
        Saved().strengthenDic[type] = 5;
    }
    // Starts recording before the run does, so that the start event is among the lines.
    Log::Recorder log(Log::Level::Info);
    EnterMainGame();
    const int coins = Coins();
    const Vec2 grid = Stage::FindWithTag("Grid")->WorldPosition();
    StartRun();
    for (int layer = 1; layer <= TrialRun::LAYER_COUNT; ++layer) {
        // Stops the test here if the layer before was not cleared, and shows the screen at that
        // moment.
        ASSERT_EQ(Run().layerNum, layer) << ScreenText();
        AwaitMap();
        EXPECT_EQ(TextOf("layerInfo"), "-初试-" + std::to_string(layer));
        ClearLayer();
    }
    // All five kinds of room must have been met, or the run would not have tried everything.
    EXPECT_EQ(seen.size(), 5U);
    EXPECT_GT(upgrades, 0);
    Play("until 战胜 初试\nuntil 获得金币：" + std::to_string(earned));
    EXPECT_TRUE(Sees("首领：3"));
    LeaveEndPanel();
    EXPECT_EQ(Stage::FindWithTag("Grid")->WorldPosition(), grid);
    const auto lines = log.Take();
    for (const char* event :
         {"start_trialsDiffcult_初试", "success_trialsDiffcult_初试_point_1_1_menbers_10063",
          "finish_trialsDiffcult_初试_menbers_100"}) {
        EXPECT_THAT(lines, Contains(HasSubstr(event)));
    }

    Play("wait 1.1");
    RestartMainGame();
    // Read after a restart: the sum must have been saved, and not paid a second time on loading.
    EXPECT_EQ(Coins(), coins + earned);
    EXPECT_GT(Saved().roleLevel, 1);
    Play("press rogueBtn\npress rightBtn\npress startBtn");
    AwaitMap();
    EXPECT_EQ(TextOf("layerInfo"), "-历练-1");
}

TEST_F(WholeRunTest, ALostFightEndsTheRunAndPaysWhatWasEarned) {
    const TrialRoom boss = PrepareRunBefore(RoomType::Boss);
    // At this difficulty the unprepared team is meant to lose to the boss.
    Run().difficulty = 6;
    Run().coinNum = 101;
    Run().expNum = 41;
    EnterMainGame();
    const int coins = Coins();
    ResumeRun();
    Enter(boss);
    for (const char* track : {RcrsSetting::BGM_BOSS_BATTLE, RcrsSetting::BGM_BATTLE}) {
        // Gives each track about three seconds, in steps of 0.1, to come up. The boss track must
        // be heard first and the ordinary one after it.
        for (int step = 0; step < 30 && Audio::CurrentMusic().find(track) == std::string::npos;
             ++step) {
            Play("wait 0.1");
        }
        EXPECT_THAT(Audio::CurrentMusic(), HasSubstr(track));
    }
    AwaitFight();
    Play("until 战败 传说\nwait 2");
    EXPECT_EQ(TextOf("AllCoin"), "获得金币：101");
    EXPECT_EQ(TextOf("AllExp"), "获得经验：41");
    LeaveEndPanel();
    EXPECT_EQ(Coins(), coins + 101);
    // A defeat at difficulty 6 opens no further difficulty.
    EXPECT_EQ(Run().passDifficult, 1);
    EXPECT_FALSE(Stage::FindWithTag("RogueMap"));
}

TEST_F(WholeRunTest, ARunGivenUpPaysOnceEvenIfTheGameClosesOnItsEndPanel) {
    PrepareRunBefore(RoomType::Camp);
    Run().coinNum = 30;
    EnterMainGame();
    const int coins = Coins();
    ResumeRun();
    Play("press exitBtn");
    Play("press 放弃试炼\npress 再想想\npress hideBtn");
    // Going back from the question must keep the run alive, with its seed unchanged.
    EXPECT_EQ(Run().iSeed, SEED);
    Play("press exitBtn\npress 放弃试炼");
    // The game closes while the end panel is still open. The 30 coins must be there afterwards,
    // neither lost nor paid twice.
    Play("press 确定放弃\nuntil 获得金币：30\nwait 1");
    RestartMainGame();
    EXPECT_EQ(Coins(), coins + 30);
    Play("press rogueBtn\nuntil 开始试炼");
}

TEST_F(WholeRunTest, FleeingEndsTheRunAndTheNextOneFightsAsUsual) {
    EnterMainGame();
    StartRun();
    Enter(TrialRun::LoadMap().Rooms().front());
    Play("wait 1.5\npress escapeBtn\nuntil 逃跑将使试炼结束");
    Play("press posBtn\nuntil 获得金币：0");
    LeaveEndPanel();

    StartRun();
    const TrialRoom first = TrialRun::LoadMap().Rooms().front();
    Enter(first);
    AwaitFight();
    Play("until 获得" + std::to_string(first.allExp) + "经验");
    // Only the fight that was won counts: had the one fled from been carried over, enemyNum would
    // be 2.
    EXPECT_EQ(std::tuple(Run().enemyNum, Run().coinNum), std::tuple(1, first.allCoin));
}

TEST_F(WholeRunTest, AForcedQuitIsSettledInTheCity) {
    PrepareRunBefore(RoomType::Camp);
    Run().coinNum = 120;
    Run().isMandatoryQuit = true;
    EnterMainGame();
    const int coins = Coins();
    // With the flag set, the trial button leads to the end panel instead of the map; once that is
    // left, the same button offers a new run.
    Play("press rogueBtn\nuntil 获得金币：120");
    LeaveEndPanel();
    EXPECT_EQ(Coins(), coins + 120);
    Play("press rogueBtn\nuntil 开始试炼");
}

TEST_F(WholeRunTest, TheEndPanelLetsThePlayerLeaveOnceItHasShownBothTotals) {
    struct Earned {
        int coins;
        int exp;
        /// After both totals are shown. The last step of the count-up jumps past an odd
        /// experience of 5 or more: the total is shown at once, the exit opens a second later.
        double exitDelay;
    };
    // Nothing earned, an even experience and an odd one; only 41 needs the extra second.
    const Earned runs[] = {{0, 0, 0}, {30, 40, 0}, {101, 41, 1}};
    EnterMainGame();
    for (const auto& [coins, exp, exitDelay] : runs) {
        Run().coinNum = coins;
        Run().expNum = exp;
        // Set again for each case, because settling a run uses the flag up.
        Run().isMandatoryQuit = true;
        Play("press rogueBtn");
        const auto showsTotals = [&] {
            return Sees("获得金币：" + std::to_string(coins)) &&
                   Sees("获得经验：" + std::to_string(exp));
        };
        ASSERT_TRUE(driver.WaitFor(showsTotals, 5)) << ScreenText();
        const Node& exit = *Stage::Find("EndPanel/exitBtn");
        if (exitDelay > 0) {
            // For a delay of 1 the exit is still shut after 0.95 seconds and must be open after
            // 1.05.
            driver.Wait(exitDelay - 0.05);
            EXPECT_FALSE(exit.IsPressable()) << coins << " " << exp;
            driver.Wait(0.1);
        }
        EXPECT_TRUE(exit.IsPressable()) << coins << " " << exp;
        Play("press EndPanel/exitBtn");
    }
}

} // namespace
} // namespace Deepward
