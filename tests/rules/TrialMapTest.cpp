/*
 * Checks that trial maps follow from their seed, that their rooms connect properly, and that
 * progress and team changes obey the rules. The first tests build a TrialMap straight from seed,
 * layer and difficulty and inspect its rooms. The later ones go through TrialRun and TrialCamp,
 * which work on the shared Explore_rougeManager, and read the outcome from its fields.
 */
#include "rogue/TrialMap.h"

#include "rogue/Explore_rougeManager.h"
#include "rogue/SeededRandom.h"
#include "rogue/TrialCamp.h"
#include "rogue/TrialRun.h"
#include "support/rules/RulesTest.h"

#include <set>

namespace Deepward {
namespace {

using testing::ElementsAre;

class TrialMapTest : public RulesTest {
protected:
    Explore_rougeManager& run = Explore_rougeManager::Instance();
};

// These figures come from a separate transcription of the algorithms. If one changes, every saved
// run wakes up on another map.
TEST_F(TrialMapTest, SavedSeedsKeepTheirMaps) {
    constexpr int WHOLE_RANGE = 2147483647;
    SeededRandom random(42);
    for (const int expected : {1434747710, 302596119, 269548474}) {
        EXPECT_EQ(random.Next(WHOLE_RANGE), expected);
    }

    // Folds each room's shape, type and position from 200 maps into one number. Multiplying by 31
    // makes the order count: 1 then 2 gives 33, while 2 then 1 gives 63. The type is unsigned so
    // that overflow wraps in a defined way. Enemies and rewards are left out, so a change to those
    // does not show here.
    std::uint32_t digest = 0;
    for (int seed = 10000; seed < 10200; ++seed) {
        const TrialMap map(seed, 1, 1);
        for (const TrialRoom& room : map.Rooms()) {
            for (const int number :
                 {room.value, room.left.value_or(0), room.right.value_or(0),
                  static_cast<int>(room.roomType), room.position.x, room.position.y}) {
                digest = digest * 31 + static_cast<std::uint32_t>(number);
            }
        }
    }
    EXPECT_EQ(digest, 2743536889U);
}

TEST_F(TrialMapTest, AnEntrancePickedTwiceCountsOnce) {
    // Repeats the draws that decide the entrances. Values in a braced list are evaluated from left
    // to right, so they are drawn in the order written.
    const auto firstDraws = [](int seed) {
        SeededRandom random(seed);
        return std::vector{random.Next(2, 5), random.Next(1, 5), random.Next(1, 5),
                           random.Next(1, 5)};
    };
    int seed = 10000;
    // Looks for a seed that picks entrance 2 twice and 3 once. The bound only keeps the search
    // finite.
    while (seed < 99999 && firstDraws(seed) != std::vector{4, 2, 2, 3}) {
        ++seed;
    }
    const TrialMap map(seed, 1, 1);
    std::vector<int> entrances;
    // No room has been entered yet, so the open rooms are the entrances: 2 appears once, beside 3
    // and room 0.
    for (const TrialRoom* room : TrialRun::OpenRooms(map)) {
        entrances.push_back(room->value);
    }
    EXPECT_THAT(entrances, ElementsAre(0, 2, 3));
}

TEST_F(TrialMapTest, EveryRoomCanBeReachedAndLeadsToTheBossWithoutCrossings) {
    for (int seed = 10000; seed < 100000; seed += 37) {
        const TrialMap map(seed, 1, 1);
        // Filled from the links of the rooms already visited. A room above level 1 must be in it
        // when its turn comes, so this also requires Rooms() to list a room after those that lead
        // to it.
        std::set<int> reached;
        int lastTarget = 0;
        for (const TrialRoom& room : map.Rooms()) {
            ASSERT_TRUE(room.level == 1 ? room.roomType == RoomType::Enemy
                                        : reached.contains(room.value))
                << seed;
            // Tests whether a link is present, not its value, so a room has at least one way on
            // unless it is the boss.
            ASSERT_EQ(room.left || room.right, room.value != TrialMap::BOSS_VALUE) << seed;
            ASSERT_EQ(room.roomType == RoomType::Boss, room.value == TrialMap::BOSS_VALUE) << seed;
            for (const std::optional<int>& link : {room.left, room.right}) {
                if (link) {
                    ASSERT_EQ(map.Find(*link)->level, room.level + 1) << seed;
                    // The exchange hands back the previous target and stores this one. Read from
                    // room to room and left to right, targets may repeat but never fall: 5, 6, 6,
                    // 7 passes, while 6 followed by 5 would be two paths crossing.
                    ASSERT_GE(*link, std::exchange(lastTarget, *link)) << seed;
                    reached.insert(*link);
                }
            }
        }
    }
}

TEST_F(TrialMapTest, TheLayerAndTheDifficultyChangeOnlyTheFights) {
    const TrialMap first(12345, 1, 1);
    const TrialMap harder(12345, 1, 3);
    const TrialMap deeper(12345, 3, 1);
    ASSERT_EQ(first.Rooms().size(), deeper.Rooms().size());
    for (const TrialRoom& room : first.Rooms()) {
        // A copy, because the fields that may differ are overwritten below with those of the first
        // layer. Comparing the whole rooms then proves that nothing else has changed.
        TrialRoom other = *deeper.Find(room.value);
        EXPECT_EQ(other.enemyID != room.enemyID, room.IsFight());
        std::tie(other.enemyID, other.allCoin, other.allExp) =
            std::tie(room.enemyID, room.allCoin, room.allExp);
        EXPECT_EQ(other, room);
        // Rewards grow in proportion to the difficulty, so difficulty 3 pays three times what
        // difficulty 1 does.
        EXPECT_EQ(harder.Find(room.value)->allCoin, 3 * room.allCoin);
        EXPECT_EQ(harder.Find(room.value)->allExp, 3 * room.allExp);
    }
}

TEST_F(TrialMapTest, ARestartAnywhereOnTheWayOffersTheSameRooms) {
    TrialRun::Start(1);
    const TrialMap map = TrialRun::LoadMap();
    const TrialRoom* from = nullptr;
    // Stops one level short, which leaves the boss as the only open room for the final check.
    for (int level = 1; level < TrialMap::MAX_LEVEL; ++level) {
        const auto open = TrialRun::OpenRooms(map);
        const TrialRoom& room = *open.back();
        ASSERT_EQ(room.level, level);
        TrialRun::Enter(room);
        // The restart falls between entering a room and passing it, so a room that was only
        // entered must still be on offer. The open rooms are compared as pointers and so need the
        // same map object, while the reloaded map is compared by its rooms.
        Restart();
        ASSERT_EQ(TrialRun::LoadMap().Rooms(), map.Rooms());
        ASSERT_EQ(TrialRun::OpenRooms(map), open);

        TrialRun::Pass(map, room);
        // The room passed last is marked 3. Passing the next one rewrites the mark to the way
        // taken, 1 for left and 2 for right; choosing the last open room means going right
        // wherever there is a right link.
        EXPECT_EQ(run.passedRoomValue.at(room.value), 3);
        if (from != nullptr) {
            EXPECT_EQ(run.passedRoomValue.at(from->value), from->right ? 2 : 1);
        }
        from = &room;
    }
    EXPECT_THAT(TrialRun::OpenRooms(map), ElementsAre(map.Find(TrialMap::BOSS_VALUE)));
}

TEST_F(TrialMapTest, OnlyClearingTheHighestDifficultyOpensTheNext) {
    // Clearing 4 when 4 is the highest opens 5, 6 has nothing above it, and clearing 2 leaves 5
    // alone. A record below the cleared difficulty rises just to that difficulty, from 1 to 3.
    for (const auto& [difficulty, before, after] :
         {std::tuple(4, 4, 5), {6, 6, 6}, {2, 5, 5}, {3, 1, 3}}) {
        run.difficulty = difficulty;
        run.passDifficult = before;
        TrialRun::Complete();
        EXPECT_EQ(run.passDifficult, after);
    }
}

TEST_F(TrialMapTest, AnUpgradeTakesATeamMemberFirstAndThenTheBench) {
    constexpr int BASE = Explore_rougeManager::STARTING_HERO_ID;
    constexpr int UPGRADE = 10069;
    TrialCamp::Recruit(BASE);
    TrialCamp::Recruit(BASE);
    // Listening starts after the two recruits, so the count covers the upgrades alone.
    const Heard<int> upgrades(EventEnum::OnRecuit);

    // The team begins with one starting hero and the bench holds two more. The first upgrade
    // changes the team and the next two the bench, where an entry that falls to zero disappears.
    TrialCamp::Upgrade(UPGRADE);
    EXPECT_THAT(run.members, ElementsAre(UPGRADE));
    EXPECT_EQ(run.heroes_rogue, (ItemDic{{BASE, 2}}));
    TrialCamp::Upgrade(UPGRADE);
    EXPECT_EQ(run.heroes_rogue, (ItemDic{{BASE, 1}, {UPGRADE, 1}}));
    TrialCamp::Upgrade(UPGRADE);
    EXPECT_EQ(run.heroes_rogue, (ItemDic{{UPGRADE, 2}}));
    EXPECT_EQ(upgrades.Count(), 3);
}

TEST_F(TrialMapTest, TheTeamKeepsBetweenOneAndSixMembers) {
    // The starting hero is the only member and cannot be benched. Five of the recruits then fill
    // the team to six, so the last one, 10058, is turned away.
    EXPECT_FALSE(TrialCamp::TryBench(0));
    for (const int heroId : {10060, 10066, 10060, 10057, 10068, 10058}) {
        TrialCamp::Recruit(heroId);
        EXPECT_EQ(TrialCamp::TryJoinTeam(heroId), heroId != 10058);
    }
    // The team is kept in falling order of id, whatever the order of joining, and may hold the
    // same id twice.
    EXPECT_THAT(run.members, ElementsAre(10068, 10066, 10063, 10060, 10060, 10057));
    EXPECT_TRUE(TrialCamp::TryBench(2));
    EXPECT_EQ(run.GetHero(10063), 1);
    // There is a free place again, but both units of 10060 are already in the team and none waits
    // on the bench.
    EXPECT_FALSE(TrialCamp::TryJoinTeam(10060));
}

} // namespace
} // namespace Deepward
