/*
 * Runs daily boss fights shared by all players. Local time is cut into numbered periods that begin
 * at the refresh hour, and the requests work on the current period or the one before it. Reporting
 * a fight checks the attempt, charges for it and stores a row; listing, ranking and rewards are
 * then computed from those rows. Stored damage never exceeds the health that was left, so once a
 * boss is dead its ranking stands still and its reward can be claimed at once.
 */
#include "server/Endpoints.h"

#include <fmt/chrono.h>

// Health, attempts and rankings are all read from the list of reported fights, so a new period
// needs no work: it simply has no fights yet.
namespace Server::Endpoints {
namespace {

constexpr int RANKED_PLAYERS = 10;
constexpr std::size_t MAX_TEAM_BYTES = 1024;

/// Seconds since the refresh hour of the first day of 1970.
std::int64_t BossTime(const Call& call) {
    // With a refresh hour of 5, 04:00 on 2 January 1970 is 100800 - 18000 = 82800, still period 0;
    // 05:00 gives 86400 and starts period 1.
    return call.LocalTime() - std::int64_t{call.content.bossRules.refreshHour} * SECONDS_PER_HOUR;
}

std::int64_t CurrentPeriod(const Call& call) {
    return BossTime(call) / SECONDS_PER_DAY;
}

/// The date on which the period began. All bosses share it: that is how the game knows that a
/// fight with one of them rules out the others.
std::string PeriodKey(std::int64_t period) {
    // The period is counted in local days already, so it is formatted as UTC to keep a time zone
    // from being applied twice. Period 1 gives "19700102".
    return fmt::format("{:%Y%m%d}",
                       fmt::gmtime(static_cast<std::time_t>(period * SECONDS_PER_DAY)));
}

const Boss& RequestedBoss(const Call& call) {
    const auto boss =
        std::ranges::find(call.content.bosses, call.form.Int("boss_config_id"), &Boss::id);
    if (boss == call.content.bosses.end()) {
        throw Refusal("首领不存在");
    }
    return *boss;
}

/// How one boss stands in one period, in all and for one player.
struct Standing {
    int remainingHp;
    int fights;
    int myDamage;
    int myFights;
};

Standing StandingOf(const Call& call, const Boss& boss, std::int64_t period, int uid) {
    auto row = call.db.Query("SELECT sum(damage), count(*), sum(damage) FILTER (WHERE uid = ?1), "
                             "count(*) FILTER (WHERE uid = ?1) "
                             "FROM boss_fights WHERE period = ?2 AND boss = ?3",
                             uid, period, boss.id);
    // An aggregate without GROUP BY yields exactly one row even when no fight matches, so the
    // result needs no test.
    row.Next();
    return {std::max(boss.hp - row.Int(0), 0), row.Int(1), row.Int(2), row.Int(3)};
}

/// Of two players with equal damage, the one who reached it first ranks higher.
Json Ranking(const Call& call, const Boss& boss, std::int64_t period) {
    // Ties are settled by each player's last fight that dealt damage. If A made 100 in fight 5 and
    // B made 60 in fight 3 and 40 in fight 8, A leads, and a later fight of A with no damage does
    // not change that. Players whose total is 0 are left out.
    auto rows = call.db.Query("SELECT uid, rolename, sum(damage) AS total, count(*) FROM "
                              "boss_fights JOIN accounts USING (uid) "
                              "WHERE period = ? AND boss = ? GROUP BY uid HAVING total > 0 "
                              "ORDER BY total DESC, max(id) FILTER (WHERE damage > 0) LIMIT ?",
                              period, boss.id, RANKED_PLAYERS);
    Json ranking = Json::array();
    while (rows.Next()) {
        ranking.push_back({{"rank", ranking.size() + 1},
                           {"uid", rows.Int(0)},
                           {"rolename", rows.Text(1)},
                           {"total_sub_hp", rows.Int(2)},
                           {"combat_times", rows.Int(3)}});
    }
    return ranking;
}

// Relies on the order of Ranking: the index is the place counted from 0. Places past the
// individually rewarded ones share TopTen, and whoever is missing from the list gets Other.
Boss::Tier TierOf(const Json& ranking, int uid) {
    for (std::size_t place = 0; place < ranking.size(); ++place) {
        if (ranking[place]["uid"] == uid) {
            return static_cast<Boss::Tier>(std::min<std::size_t>(place, Boss::TopTen));
        }
    }
    return Boss::Other;
}

bool HasClaimed(const Call& call, const Boss& boss, std::int64_t period, int uid) {
    return call.db
        .Find("SELECT 1 FROM boss_rewards WHERE uid = ? AND period = ? AND boss = ?", uid, period,
              boss.id)
        .has_value();
}

/// Returns what the next fight costs.
int CheckAttempt(const Call& call, const Boss& boss, const Standing& standing, int uid) {
    const BossRules& rules = call.content.bossRules;
    const bool agreedToPay = call.form.Int("use_gem", 0, 1) == 1;
    // The stored signature keeps one fight from being counted twice when its report is sent again.
    if (call.db.Find("SELECT 1 FROM boss_fights WHERE signature = ?", call.form.Text("hash"))) {
        throw Refusal("这场战斗已经结算");
    }
    if (call.db.Find("SELECT 1 FROM boss_fights WHERE uid = ? AND period = ? AND boss <> ?", uid,
                     CurrentPeriod(call), boss.id)) {
        throw Refusal("每期只能选择一个首领挑战");
    }
    if (standing.myFights >= rules.freeFights + rules.paidFights) {
        throw Refusal("当期挑战次数已耗尽");
    }
    if (standing.myFights < rules.freeFights) {
        return 0;
    }
    if (!agreedToPay) {
        throw Refusal("当期免费挑战次数已耗尽");
    }
    return rules.fightPrice;
}

// Finds the period by formatting the two candidates and comparing, so the client's key is never
// parsed. Older periods cannot be claimed.
std::int64_t RewardPeriod(const Call& call) {
    for (const std::int64_t period : {CurrentPeriod(call), CurrentPeriod(call) - 1}) {
        if (call.form.Text("boss_key") == PeriodKey(period)) {
            return period;
        }
    }
    throw Refusal("该期奖励已过期");
}

} // namespace

Json ListBosses(const Call& call) {
    const int uid = call.RequireAccount().Uid();
    const std::int64_t period = CurrentPeriod(call);
    Json list = Json::array();
    for (const Boss& boss : call.content.bosses) {
        const Standing standing = StandingOf(call, boss, period, uid);
        Json entry = boss.listing;
        entry["boss_key"] = PeriodKey(period);
        entry["boss_id"] = boss.id;
        entry["remain_hp"] = standing.remainingHp;
        entry["combat_times"] = standing.fights;
        entry["cur_my_combat_times"] = standing.myFights;
        // Runs from a full day at the moment of refresh down to 1 in the last second.
        entry["remain_time"] = SECONDS_PER_DAY - BossTime(call) % SECONDS_PER_DAY;
        list.push_back(std::move(entry));
    }
    return {{"list", std::move(list)}};
}

Json RankBoss(const Call& call) {
    const int uid = call.RequireAccount().Uid();
    const Boss& boss = RequestedBoss(call);
    Json reply;
    const auto describe = [&](const std::string& prefix, std::int64_t period) {
        const Standing standing = StandingOf(call, boss, period, uid);
        reply[prefix + "boss_key"] = PeriodKey(period);
        reply[prefix + "boss_hp"] = standing.remainingHp;
        reply[prefix + "my_combat_hp"] = standing.myDamage;
        reply[prefix + "my_combat_times"] = standing.myFights;
        reply[prefix + "my_get_reward"] = HasClaimed(call, boss, period, uid);
        reply[prefix + "rank"] = Ranking(call, boss, period);
    };
    describe("cur_", CurrentPeriod(call));
    describe("pre_", CurrentPeriod(call) - 1);
    return reply;
}

Json ReportBossFight(const Call& call) {
    Account account = call.RequireAccount();
    const Boss& boss = RequestedBoss(call);
    const std::int64_t period = CurrentPeriod(call);
    const int claimedDamage = call.form.Int("combat_hp");
    // A fight begun before the refresh and reported after it is refused, so its damage cannot fall
    // on the new period's boss.
    if (call.form.Text("boss_key") != PeriodKey(period)) {
        throw Refusal("本期挑战已经结束");
    }
    // Must be read before the insert below, since it supplies both the number of earlier fights
    // and the health that caps the damage. With 300 left, a claim of 500 is stored as 300.
    const Standing standing = StandingOf(call, boss, period, account.Uid());
    const int price = CheckAttempt(call, boss, standing, account.Uid());
    // Whoever was still fighting when another player made the kill deals nothing and pays nothing.
    if (standing.remainingHp > 0) {
        account.Charge(price);
    }
    // The previous period has to stay: its ranking is still shown and its reward can still be
    // claimed.
    call.db.Run("DELETE FROM boss_fights WHERE period < ?", period - 1);
    call.db.Run("INSERT INTO boss_fights (period, boss, uid, damage, team, signature) "
                "VALUES (?, ?, ?, ?, ?, ?)",
                period, boss.id, account.Uid(), std::min(claimedDamage, standing.remainingHp),
                call.form.OptionalText("extra", MAX_TEAM_BYTES), call.form.Text("hash"));
    return {{"GEM", account.Gems()}};
}

Json ClaimBossReward(const Call& call) {
    Account account = call.RequireAccount();
    const int uid = account.Uid();
    const Boss& boss = RequestedBoss(call);
    const std::int64_t period = RewardPeriod(call);
    const Standing standing = StandingOf(call, boss, period, uid);
    if (standing.myFights == 0) {
        throw Refusal("未参与该期挑战");
    }
    if (standing.remainingHp > 0) {
        throw Refusal("该期Boss未被击败");
    }
    if (HasClaimed(call, boss, period, uid)) {
        throw Refusal("该期奖励已领取");
    }
    call.db.Run("INSERT INTO boss_rewards VALUES (?, ?, ?)", uid, period, boss.id);
    // A player whose fights all dealt nothing is absent from the ranking and receives the reward
    // of Other.
    account.Credit(boss.rewardGems[TierOf(Ranking(call, boss, period), uid)]);
    return {{"GEM", account.Gems()}};
}

} // namespace Server::Endpoints
