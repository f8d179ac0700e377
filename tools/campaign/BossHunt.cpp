/*
 * Fights one world boss at a time, map after map, and claims the service's reward for it.
 * Challenge fights while the boss has health and free chances are left, then marks that a claim is
 * due. ClaimReward uses up that mark and, once paid, moves on to the next map. DueMap tells from
 * the same state where to go next.
 */
#include "campaign/BossHunt.h"

#include "battle/AfterBattle.h"
#include "battle/BattleManager.h"
#include "battle/WorldBoss.h"
#include "campaign/Fight.h"
#include "campaign/Game.h"
#include "campaign/Trail.h"
#include "config/MapPointDBManager.h"
#include "core/SelfSDK.h"
#include "platform/base/Clock.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Deepward::Campaign {
namespace {

constexpr int CURRENT_PERIOD = 0;
constexpr int PREVIOUS_PERIOD = 1;

/// Makes a request of the service and gives its answer, which is null after a refusal.
Json Ask(Session& session, const std::function<void(const SelfSDK::ReplyCallback&)>& request) {
    Json answer;
    // The callback writes to a local by reference, so the replies must be awaited before this
    // returns.
    request({Unowned, [&answer](const Json& reply) { answer = reply; }});
    session.AwaitReplies();
    return answer;
}

BOSS_INFO_STRUCT BossOf(Session& session, int mapId) {
    const Json list =
        Ask(session, [](const auto& onReply) { SelfSDK::Instance().WorldBossList(onReply); });
    return WorldBoss::ReadList(list).at(mapId);
}

bool HasBoss(const MapData& map) {
    return std::ranges::any_of(map.points, [](const auto& point) {
        return DB().MapPointDB->GetPointType(point.second) == PointType::Boss;
    });
}

} // namespace

int BossHunt::DueMap() const {
    // The boss's map must lie below the newest one: the boss of map 2 is due once map 3 is open.
    const bool isDue = IsOffered(GuideContent::BossBtnUnlock) && Clock::Now() >= nextPeriod_ &&
                       mapId_ < NewestMap() && HasBoss(World().GetMap(mapId_));
    return isDue ? mapId_ : 0;
}

void BossHunt::Challenge(const std::function<void()>& collectLoot) {
    BOSS_INFO_STRUCT boss = BossOf(session_, mapId_);
    // Set before the loop, so that a boss with no chances left also puts off the next visit.
    nextPeriod_ = Clock::Now() + boss.remainTime;
    while (boss.remainHp > 0 && WorldBoss::FreeChancesLeft(boss) > 0) {
        WorldBoss::InitBattle(boss, false);
        Fight({.breadToKeep = Trail::BreadForTheWayHome()}).Run([this] { session_.PlayFrame(); });
        // A fight that the service does not count yields no loot. The reward is updated first, so
        // that the collector finds it.
        AfterBattle::WorldBossCombat({Unowned, [&collectLoot](bool isCounted) {
                                          if (isCounted) {
                                              AfterBattle::UpdateBattleReward();
                                              collectLoot();
                                          }
                                      }});
        session_.AwaitReplies();
        BattleManager::Instance().ClearBattle();
        // Health and chances are asked for afresh, since the loop's condition rests on them.
        boss = BossOf(session_, mapId_);
        session_.report.Note(fmt::format("leaves {} with {} health", boss.name, boss.remainHp));
    }
    hasFought_ = true;
}

void BossHunt::ClaimReward() {
    // Clears the mark whatever comes of the claim, so one challenge leads to one attempt.
    if (!std::exchange(hasFought_, false)) {
        return;
    }
    Press(GuideContent::BossBtnUnlock);
    const SelfSDK& service = SelfSDK::Instance();
    const BOSS_INFO_STRUCT boss = BossOf(session_, mapId_);
    const BOSS_RANK_STRUCT rank = WorldBoss::ReadRank(
        Ask(session_, [&](const auto& onReply) { service.WorldBossRank(boss.configId, onReply); }));
    for (const int index : {CURRENT_PERIOD, PREVIOUS_PERIOD}) {
        const BOSS_RANK_STRUCT::Period period = rank.Of(index);
        const ItemDic reward = WorldBoss::GetReward(boss, period);
        const auto claim = [&](const auto& onReply) {
            service.WorldBossGetReward(boss.configId, period.bossKey, onReply);
        };
        // An empty reward is not asked for, and a null answer is a refusal. The first claim that
        // is granted ends the search and raises Kills by one, as mapId_ goes from 2 to 3.
        if (!reward.empty() && !Ask(session_, claim).is_null()) {
            WorldBoss::Grant(reward);
            ++mapId_;
            return;
        }
    }
}

} // namespace Deepward::Campaign
