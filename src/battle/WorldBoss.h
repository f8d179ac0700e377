#pragma once

#include "battle/BOSS_INFO_STRUCT.h"
#include "battle/BOSS_RANK_STRUCT.h"
#include "services/ServiceReply.h"

/// The client's share of the world boss's rules. Health, rankings and claims are kept by the game
/// service; the report of a fight is in AfterBattle.
namespace Deepward::WorldBoss {

/// By map id, in the service's order.
using BossList = OrderedMap<int, BOSS_INFO_STRUCT>;

// Both throw on a malformed reply, and the first also on a reward of an unknown item.
BossList ReadList(const Json& reply);
BOSS_RANK_STRUCT ReadRank(const Json& reply);

/// Empty unless the service named a plain file.
std::string PortraitUrl(const BOSS_INFO_STRUCT& boss);

/// The map whose boss the player has fought in the period of this one; 0 for none.
int ChallengedMapId(const BossList& bosses, const BOSS_INFO_STRUCT& boss);
int FreeChancesLeft(const BOSS_INFO_STRUCT& boss);
/// Free and paid ones.
int ChancesLeft(const BOSS_INFO_STRUCT& boss);
/// Sets up the party's fight against the boss, on whose point it must stand.
void InitBattle(const BOSS_INFO_STRUCT& boss, bool useGem);

/// Empty unless the player fought in that period and the boss fell.
ItemDic GetReward(const BOSS_INFO_STRUCT& boss, const BOSS_RANK_STRUCT::Period& period);
/// For a claim that the service has accepted. It has paid the gems itself.
void Grant(const ItemDic& reward);

} // namespace Deepward::WorldBoss
