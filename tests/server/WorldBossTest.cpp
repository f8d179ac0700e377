/*
 * Checks the boss fights shared by all players: what a fight costs, how damage is ranked, which
 * reward each place gets and how one period follows another at noon. Two small bosses of 1000 hp
 * replace the shipped list, so that every sum can be followed by hand. Fight reports damage under
 * the key of the first period, Rank and List show the outcome, and Collect asks for the reward of
 * that same first period.
 */
#include "ServiceTest.h"

#include "platform/base/Clock.h"
#include "platform/base/Files.h"

class WorldBoss : public ServiceTest {
protected:
    // From START at 13:00 to the next noon.
    static constexpr int UNTIL_NOON = 23 * HOUR;

    WorldBoss() {
        // A reward is a list of "kind:amount" parted by "|". The gems stand second in reward_2 and
        // first in reward_3, so both places get read.
        Json boss = {{"boss_config_id", 1},          {"hp", 1000},
                     {"reward_1", "GEM:50"},         {"reward_2", "30001:9|GEM:40"},
                     {"reward_3", "GEM:30|30001:9"}, {"reward_4_10", "GEM:20"},
                     {"reward_other", "GEM:10"}};
        // Two objects in braces make a JSON array; the second copy then gets its own id.
        Json bosses = {boss, boss};
        bosses[1]["boss_config_id"] = 2;
        const Json period = {{"period_pay_times", 1}, {"period_pay_price", 60}};
        Override("bosses.json", Json{{"period", period}, {"bosses", bosses}}.dump());
        // The base constructor has already started a service without this file.
        Restart();
    }

    Json List(const Player& player) { return Ask(player, "worldboss/list")["list"]; }
    Json Rank(const Player& player) {
        return Ask(player, "worldboss/rank", {{"boss_config_id", "1"}});
    }
    Fields Report(int damage, bool paid = false, int boss = 1) {
        return {{"boss_config_id", std::to_string(boss)},
                {"boss_key", key_},
                {"combat_hp", std::to_string(damage)},
                {"use_gem", paid ? "1" : "0"},
                {"extra", "10001 | 10002"}};
    }
    Json Fight(const Player& player, int damage, bool paid = false, int boss = 1) {
        return Ask(player, "worldboss/combat", Report(damage, paid, boss));
    }
    Json Collect(const Player& player) {
        return Ask(player, "worldboss/getReward", {{"boss_config_id", "1"}, {"boss_key", key_}});
    }

    std::string key_ = "20270104";
};

TEST_F(WorldBoss, TheShippedListHasEveryKeyAndOneKeyForAllBosses) {
    // Without the override the shipped list shows through.
    Files::Remove(data_ / "service/bosses.json");
    Restart();
    const Json list = List(Login("ann"));
    ASSERT_GT(list.size(), 1U);
    for (const Json& boss : list) {
        EXPECT_EQ(boss.size(), 25U);
        EXPECT_EQ(boss["boss_key"], key_);
        EXPECT_EQ(boss["remain_hp"], boss["hp"]);
        EXPECT_EQ(boss["remain_time"], UNTIL_NOON);
    }
}

TEST_F(WorldBoss, TwoFightsAreFreeThenTheyCostAndOnlyOneBossMayBeChosen) {
    const Player ann = RichPlayer("ann");
    Fields report = Report(10);
    report.insert(ann.begin(), ann.end());
    report = Sign(report);
    EXPECT_EQ(Send("/api/worldboss/combat", report)["GEM"], 500);
    Restart(); // Which forgets the signatures of the requests taken, but not the fights.
    EXPECT_TRUE(Refused(Send("/api/worldboss/combat", report))) << "the same report again";
    EXPECT_TRUE(Refused(Fight(ann, 11, false, 2)));
    // A second fight is still free, so the offer to pay takes nothing.
    EXPECT_EQ(Fight(ann, 20, true)["GEM"], 500);
    EXPECT_TRUE(Refused(Fight(ann, 30)));
    // The third costs 60, and 500 - 60 is 440. With period_pay_times at 1, a fourth is refused
    // even when paid.
    EXPECT_EQ(Fight(ann, 30, true)["GEM"], 440);
    EXPECT_TRUE(Refused(Fight(ann, 40, true)));

    const Player poor = Login("poor");
    Fight(poor, 1);
    Fight(poor, 2);
    EXPECT_TRUE(Refused(Fight(poor, 3, true)));
    const Json list = List(ann);
    // Ann dealt 10 + 20 + 30 and the poor player 1 + 2; refused fights took no hp.
    EXPECT_EQ(list[0]["remain_hp"], 1000 - 60 - 3);
    EXPECT_EQ(list[0]["combat_times"], 5);
    EXPECT_EQ(list[0]["cur_my_combat_times"], 3);
    EXPECT_EQ(list[1]["remain_hp"], 1000);
}

TEST_F(WorldBoss, AKillPaysEachParticipantItsTierOnce) {
    std::vector<Player> players;
    for (int place = 1; place <= 11; ++place) {
        players.push_back(Login("player" + std::to_string(place)));
        // The damage runs 49, 48, 48, 46 and so on down to 39, 485 in all. Of the two equal ones,
        // the earlier keeps the better place.
        Fight(players.back(), place == 3 ? 48 : 50 - place); // The third only equals the second.
    }
    EXPECT_TRUE(Refused(Collect(players[0])));
    // Only the 515 hp left are counted, which makes 49 + 515 = 564 for the first player.
    Fight(players[0], 2'000'000'000);
    const Player late = Login("late");
    // Taken, but it adds no damage to a dead boss; the late player still counts as a participant
    // and gets reward_other.
    EXPECT_TRUE(Accepted(Fight(late, 900)));

    const Json rank = Rank(late);
    EXPECT_EQ(rank["cur_boss_hp"], 0);
    EXPECT_EQ(rank["cur_my_combat_hp"], 0);
    ASSERT_EQ(rank["cur_rank"].size(), 10U);
    EXPECT_EQ(rank["cur_rank"][0].dump(),
              R"({"rank":1,"uid":10001,"rolename":"","total_sub_hp":564,"combat_times":2})");

    players.push_back(late);
    const std::vector<int> expected = {50, 40, 30, 20, 20, 20, 20, 20, 20, 20, 10, 10};
    for (std::size_t i = 0; i < players.size(); ++i) {
        EXPECT_EQ(Collect(players[i])["GEM"], expected[i]) << i;
        EXPECT_TRUE(Refused(Collect(players[i])));
    }
    EXPECT_EQ(Rank(late)["cur_my_get_reward"], true);
    EXPECT_TRUE(Refused(Collect(Login("idle"))));
}

TEST_F(WorldBoss, ThePeriodRollsOverAtNoonEvenWhileTheServerIsDown) {
    const Player ann = Login("ann");
    const Player bob = Login("bob");
    Fight(ann, 600);
    Clock::Advance(UNTIL_NOON - 1);
    // 600 + 400 kills the boss in the last second of the period.
    EXPECT_TRUE(Accepted(Fight(bob, 400)));
    EXPECT_EQ(List(ann)[0]["remain_time"], 1);

    // Stopped before the clock moves, so that noon passes while no service runs.
    service_.reset();
    Clock::Advance(1);
    Restart();
    // Report still carries the key of the period that has ended.
    EXPECT_TRUE(Refused(Fight(ann, 5))) << "a fight begun before noon";
    const Json rank = Rank(ann);
    EXPECT_EQ(rank["cur_boss_key"], "20270105");
    EXPECT_EQ(rank["cur_boss_hp"], 1000);
    EXPECT_EQ(rank["cur_rank"], Json::array());
    EXPECT_EQ(rank["pre_boss_key"], key_);
    EXPECT_EQ(rank["pre_boss_hp"], 0);
    EXPECT_EQ(rank["pre_my_combat_hp"], 600);

    // The choice of boss holds for one period: ann fought the first boss before and may take the
    // second now.
    Fields otherBoss = Report(5, false, 2);
    otherBoss["boss_key"] = "20270105";
    EXPECT_TRUE(Accepted(Ask(ann, "worldboss/combat", otherBoss)));
    // The reward of the previous period can still be fetched; 600 against 400 puts ann first.
    EXPECT_EQ(Collect(ann)["GEM"], 50);
    Clock::Advance(DAY);
    EXPECT_TRUE(Refused(Collect(bob))) << "only two periods are kept";
}

TEST_F(WorldBoss, ADeletedAccountLeavesTheRankingButItsDamageStands) {
    const Player ann = Login("ann");
    Fight(ann, 600);
    Ask(ann, "app/accountDelete", Identity("ann"), TOWER);
    const Json rank = Rank(Login("bob"));
    // 1000 - 600: the hp do not come back with the account's removal.
    EXPECT_EQ(rank["cur_boss_hp"], 400);
    EXPECT_EQ(rank["cur_rank"], Json::array());
}
