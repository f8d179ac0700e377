/*
 * Turns the service's replies about world bosses into structs and applies the rules that the
 * client needs: chances left, the start of a fight, and rewards. Reading is strict, so a missing
 * field, a wrong type or an unknown reward item throws and no partial list gets out. The other
 * functions work on the structs that ReadList and ReadRank return. GetReward only chooses the
 * items, and Grant hands them out.
 */
#include "battle/WorldBoss.h"

#include "battle/BattleManager.h"
#include "city/StoreManager.h"
#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "config/ItemIds.h"
#include "config/PictureUrl.h"
#include "core/EventManager.h"
#include "core/JTokens.h"
#include "core/MsgManager.h"
#include "core/save/SaveManager.h"
#include "platform/base/Error.h"
#include "platform/base/Strings.h"
#include "services/GlobalData.h"
#include "world/ExploreManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Deepward::WorldBoss {
namespace {

/// "conditions" is this many characters and then the map's id.
constexpr std::size_t CONDITION_PREFIX_LENGTH = 4;

int ReadMapId(const std::string& conditions) {
    // Skips the prefix and reads the rest as a number, so four characters followed by "12" give
    // map 12. A text shorter than the prefix makes substr throw, which also rejects the reply.
    const auto mapId = Strings::ParseInt(conditions.substr(CONDITION_PREFIX_LENGTH));
    if (!mapId) {
        Fail("\"{}\" names no map", conditions);
    }
    return *mapId;
}

ItemDic ReadItems(const std::string& text) {
    ItemDic items = Utils::JTokenToItemDic(text);
    // Checked while reading, so that an item the client does not know stops the whole list here
    // instead of surfacing when the reward is shown or granted.
    for (const auto& [itemId, count] : items) {
        if (!DB().ItemDB->IsItem(itemId)) {
            Fail("a world boss offers the unknown item {}", itemId);
        }
    }
    return items;
}

BOSS_INFO_STRUCT ReadBoss(const Json& boss) {
    return {.configId = boss.at("boss_config_id"),
            .name = boss.at("name"),
            .stageImgName = boss.at("avatar"),
            .monsterId = boss.at("monster_id"),
            .hp = boss.at("hp"),
            .atk = boss.at("atk"),
            .speed = boss.at("speed"),
            .conditionMap = ReadMapId(boss.at("conditions")),
            .dropItems = ReadItems(boss.at("drop_items")),
            .reward1 = ReadItems(boss.at("reward_1")),
            .reward2 = ReadItems(boss.at("reward_2")),
            .reward3 = ReadItems(boss.at("reward_3")),
            .reward4To10 = ReadItems(boss.at("reward_4_10")),
            .rewardOthers = ReadItems(boss.at("reward_other")),
            .periodType = boss.at("period_type"),
            .periodRefreshHour = boss.at("period_refresh_hour"),
            .periodFreeTimes = boss.at("period_free_times"),
            .periodPayTimes = boss.at("period_pay_times"),
            .periodPayPrice = boss.at("period_pay_price"),
            .bossKey = boss.at("boss_key"),
            .bossId = boss.at("boss_id"),
            .remainHp = boss.at("remain_hp"),
            .combatTimes = boss.at("combat_times"),
            .curMyCombatTimes = boss.at("cur_my_combat_times"),
            .remainTime = boss.at("remain_time")};
}

BOSS_RANK_STRUCT::Lines ReadLines(const Json& list) {
    BOSS_RANK_STRUCT::Lines lines;
    for (const Json& line : list) {
        const int rank = line.at("rank");
        // The rank is the key, so if two lines carry the same rank the later one replaces the
        // earlier.
        lines[rank] = {.rank = rank,
                       .uid = line.at("uid"),
                       .roleName = line.at("rolename"),
                       .totalSubHp = line.at("total_sub_hp"),
                       .combatTimes = line.at("combat_times")};
    }
    return lines;
}

bool IsPlainFileName(const std::string& name) {
    // Letters, digits, "_" and "-" pass; a dot or a slash does not, so the name cannot alter the
    // path of the address it goes into. The parameter is unsigned because isalnum is undefined for
    // negative values.
    return !name.empty() && std::ranges::all_of(name, [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '_' || c == '-';
    });
}

} // namespace

BossList ReadList(const Json& reply) {
    BossList bosses;
    for (const Json& element : reply.at("list")) {
        const BOSS_INFO_STRUCT boss = ReadBoss(element);
        // There is one boss to a map: a second one with the same map id overwrites the first.
        bosses[boss.conditionMap] = boss;
    }
    return bosses;
}

BOSS_RANK_STRUCT ReadRank(const Json& reply) {
    return {.curBossKey = reply.at("cur_boss_key"),
            .preBossKey = reply.at("pre_boss_key"),
            .curRank = ReadLines(reply.at("cur_rank")),
            .preRank = ReadLines(reply.at("pre_rank")),
            .curMyCombatHp = reply.at("cur_my_combat_hp"),
            .preMyCombatHp = reply.at("pre_my_combat_hp"),
            .curMyCombatTimes = reply.at("cur_my_combat_times"),
            .preMyCombatTimes = reply.at("pre_my_combat_times"),
            .curMyRewarded = reply.at("cur_my_get_reward"),
            .preMyRewarded = reply.at("pre_my_get_reward"),
            .curBossHp = reply.at("cur_boss_hp"),
            .preBossHp = reply.at("pre_boss_hp")};
}

std::string PortraitUrl(const BOSS_INFO_STRUCT& boss) {
    if (!IsPlainFileName(boss.stageImgName)) {
        return {};
    }
    // The qualified name is needed, as the function of the same name in this namespace hides the
    // outer one.
    return Deepward::PortraitUrl(boss.stageImgName);
}

int ChallengedMapId(const BossList& bosses, const BOSS_INFO_STRUCT& boss) {
    for (const auto& [mapId, other] : bosses) {
        // Both tests count. Fights against a boss with another key belong to a different period
        // and are passed over.
        if (other.curMyCombatTimes > 0 && other.bossKey == boss.bossKey) {
            return mapId;
        }
    }
    return 0;
}

int FreeChancesLeft(const BOSS_INFO_STRUCT& boss) {
    // Fights beyond the free ones are paid, so the difference can fall below zero: 3 free and 5
    // fought would give -2, and 0 is returned.
    return std::max(boss.periodFreeTimes - boss.curMyCombatTimes, 0);
}

int ChancesLeft(const BOSS_INFO_STRUCT& boss) {
    // Not clamped: with 3 free and 2 paid chances, 5 fights leave 0, and any further fight would
    // make it negative.
    return boss.periodFreeTimes + boss.periodPayTimes - boss.curMyCombatTimes;
}

void InitBattle(const BOSS_INFO_STRUCT& boss, bool useGem) {
    // The boss is the only monster on its side. Its record goes along because Team takes the
    // boss's full and remaining health from BattleManager.
    BattleManager::Instance().InitBattle(ExploreManager::Instance().GetTeamMembers(),
                                         {boss.monsterId}, boss, useGem);
}

ItemDic GetReward(const BOSS_INFO_STRUCT& boss, const BOSS_RANK_STRUCT::Period& period) {
    // No reward is chosen while the boss still has health in that period, whatever the player's
    // rank.
    if (period.myCombatTimes < 1 || period.bossHp > 0) {
        return {};
    }
    for (const auto& [rank, line] : period.lines) {
        if (line.uid != GlobalData::Instance().uid) {
            continue;
        }
        // Only the first three ranks have rewards of their own. Any other listed rank, such as 7,
        // takes the shared one, and a player who is not listed falls through to rewardOthers
        // below.
        switch (rank) {
        case 1:
            return boss.reward1;
        case 2:
            return boss.reward2;
        case 3:
            return boss.reward3;
        default:
            return boss.reward4To10;
        }
    }
    return boss.rewardOthers;
}

void Grant(const ItemDic& reward) {
    for (const auto& [itemId, count] : reward) {
        if (itemId == ItemIds::GEM) {
            // Gems are not added here, since the service has already credited them; the event only
            // lets listeners catch up.
            EventManager::Instance().TriggerEvent(EventEnum::OnGemChange);
        } else {
            StoreManager::Instance().Add(itemId, count);
        }
        MsgManager::Instance().PopupItemTip(itemId, count);
    }
    // Saved once after the loop, so that the save holds the whole reward.
    SaveManager::Instance().AutoSaveNow();
}

} // namespace Deepward::WorldBoss
