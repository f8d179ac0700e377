/*
 * Checks how a run is saved, paid out and staffed, by setting the fields of Explore_rougeManager
 * directly and then calling GameEnd, Add or Recuit. GameEnd passes the run's coins and experience
 * on to the city's managers, leaves a summary in GlobalInfo and empties the run.
 */
#include "battle/RoleManager.h"
#include "city/StoreManager.h"
#include "config/DBManager.h"
#include "config/HeroDBManager.h"
#include "config/ItemIds.h"
#include "rogue/Explore_rougeManager.h"
#include "rogue/GlobalInfo.h"
#include "support/rules/RulesTest.h"

#include <set>

namespace Deepward {

namespace {

using testing::ElementsAre;

class TrialRunTest : public RulesTest {
protected:
    static int Coins() { return StoreManager::Instance().GetItem(ItemIds::COIN); }

    Explore_rougeManager& run = Explore_rougeManager::Instance();
    GlobalInfo& info = GlobalInfo::Instance();
};

TEST_F(TrialRunTest, ARunResumesAfterARestartAndPaysOnce) {
    run.iSeed = 42;
    run.difficulty = 3;
    run.coinNum = 120;
    run.expNum = 40;
    run.members.push_back(10060);
    run.Add(10057, 1);
    Restart();
    EXPECT_EQ(run.iSeed, 42);
    EXPECT_THAT(run.members, ElementsAre(10063, 10060));

    run.GameEnd();
    EXPECT_EQ(std::tuple(info.coinNum, info.expNum, info.diffcult), std::tuple(120, 40, 3));
    // The first call has emptied the run, so a second one must add nothing to the 120 coins and 40
    // experience.
    run.GameEnd();
    EXPECT_EQ(Coins(), 120);
    EXPECT_EQ(RoleManager::Instance().Experience(), 40);
    EXPECT_EQ(run.iSeed, 0);
    EXPECT_THAT(run.members, ElementsAre(10063));
    // A unit added after the end must count as the first: neither the count nor the sorted list
    // may remember the one added before.
    run.Add(10057, 1);
    EXPECT_EQ(run.GetHero(10057), 1);
    EXPECT_THAT(run.sortedHeroes_rogue, ElementsAre(10057));
}

TEST_F(TrialRunTest, AForcedQuitPaysOnlyBackInTheCity) {
    run.coinNum = 120;
    run.isMandatoryQuit = true;
    info.isRogue = true;
    // While isRogue is set, a forced quit keeps the coins in the run unpaid; the second call finds
    // them there and pays.
    run.GameEnd();
    EXPECT_EQ(Coins(), 0);
    info.isRogue = false;
    run.GameEnd();
    EXPECT_EQ(Coins(), 120);
}

TEST_F(TrialRunTest, AnUpgradeReplacesABenchedUnit) {
    constexpr int UPGRADE = 10069;
    const int base = DB().HeroDB->GetPreHeroId(UPGRADE);
    // With two units on the bench, the upgrade uses up one and leaves the other.
    run.Add(base, 2);
    run.Recuit(UPGRADE, 1);
    EXPECT_EQ(run.heroes_rogue, (ItemDic{{base, 1}, {UPGRADE, 1}}));
    EXPECT_THAT(run.sortedHeroes_rogue, ElementsAre(UPGRADE, base));
}

TEST_F(TrialRunTest, ACampOffersThreeDifferentRecruits) {
    std::set<int> everOffered;
    for (int camp = 0; camp < 100; ++camp) {
        info.RandomheroID();
        // A set drops duplicates, so a size of three means three different units. The merge below
        // may empty it, which is harmless as it is built anew for each camp.
        std::set<int> offers = {info.theOne, info.theTwo, info.theThree};
        ASSERT_EQ(offers.size(), 3U);
        everOffered.merge(offers);
    }
    EXPECT_EQ(std::ssize(everOffered), 13) << "the last of the fourteen recruits is never offered";
}

} // namespace

} // namespace Deepward
