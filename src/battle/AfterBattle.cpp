/*
 * Reads the state that the battle and map managers hold at the end of a fight and passes the
 * outcome on to the party, the city or the service. Nothing is stored here, so the answers depend
 * on being asked while that state still stands.
 */
#include "battle/AfterBattle.h"

#include "battle/BattleManager.h"
#include "battle/BattleSetting.h"
#include "config/DBManager.h"
#include "config/MapPointDBManager.h"
#include "config/MonsterDBManager.h"
#include "config/StorytextDBManager.h"
#include "core/SelfSDK.h"
#include "world/ExploreManager.h"
#include "world/MapManager.h"

#include <fmt/format.h>

namespace Deepward::AfterBattle {
namespace {

std::string TeamMembersToStr() {
    return fmt::format("{}", fmt::join(ExploreManager::Instance().GetTeamMembers(), " | "));
}

} // namespace

bool IsDamageTrial() {
    const MapManager& world = MapManager::Instance();
    return world.StepOnPoint() && world.CurPoint() == BattleSetting::DAMAGE_TRIAL_POINT_ID;
}

bool IsStoryDue() {
    const MapManager& world = MapManager::Instance();
    const int point = world.CurPoint();
    // With a floor count of 5 the story is due on floor 5 alone. The point and floor are read
    // live, so ask before the party leaves the point.
    return world.CurFloor() == DB().MapPointDB->GetFloorCount(point) &&
           DB().StorytextDB->HasStory(point);
}

void CarryPartyHome() {
    MapManager& world = MapManager::Instance();
    // The point is left before the city is entered.
    world.ExitPoint();
    world.AccessCity(true, false, BackCityReasonEnum::Defeat);
}

void WorldBossCombat(const Callback<bool>& onReply) {
    const BattleManager& battle = BattleManager::Instance();
    // Needs a battle that has boss info; value() fails without it.
    const BOSS_INFO_STRUCT& boss = battle.BossInfo().value();
    SelfSDK::Instance().WorldBossCombat(boss.configId, boss.bossKey, battle.DamageDealt(),
                                        battle.UseGem(), TeamMembersToStr(), onReply);
}

void UpdateBattleReward() {
    const BOSS_INFO_STRUCT& boss = BattleManager::Instance().BossInfo().value();
    ExploreManager& party = ExploreManager::Instance();
    party.SetData(ExploreDataType::Drop, boss.dropItems);
    // The drops come with the boss info, but the experience is looked up by monster id.
    party.SetExp(DB().MonsterDB->GetRow(boss.monsterId).EXP());
}

} // namespace Deepward::AfterBattle
