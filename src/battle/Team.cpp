/*
 * Runs one side of a battle on a health pool that its fighters share, behind a single shield. The
 * constructor fills the pool from the fighters, GetHarm drains it and GetHeal refills it, and both
 * then tell the listeners of ExecuteOnHealthChange. UpdateTime drives the fighters' clocks and the
 * bread's cooldown. Side-wide slowing is read from the first fighter's buffs and applied to the
 * whole side, so that path needs at least one fighter.
 */
#include "battle/Team.h"

#include "battle/BattleBonuses.h"
#include "battle/BattleManager.h"
#include "battle/BattleSetting.h"
#include "battle/BuffKinds.h"
#include "battle/MonsterStats.h"
#include "city/OutsideManager.h"
#include "config/ItemIds.h"
#include "core/MsgManager.h"
#include "rogue/Explore_rougeManager.h"
#include "rogue/GlobalInfo.h"
#include "world/ExploreManager.h"

#include <algorithm>

namespace Deepward {
namespace {

using BattleBonuses::Role;
using BattleBonuses::Strengthen;

/// The largest value among a fighter's buffs of one kind, and at least 0.
template <class Kind>
float Strongest(const Character& holder, const Buff* leftOut) {
    // A holder without such a buff yields 0, and strengths do not add up: buffs of 20 and 30 give
    // 30.
    int strongest = 0;
    for (const auto& [id, buff] : holder.buffs) {
        if (buff.get() != leftOut && dynamic_cast<const Kind*>(buff.get()) != nullptr) {
            strongest = std::max(strongest, buff->value);
        }
    }
    return static_cast<float>(strongest);
}

bool TryTakeBread() {
    if (!GlobalInfo::Instance().isRogue) {
        return ExploreManager::Instance().TryCostCarry(ItemIds::FOOD, 1);
    }
    int& foodNum = Explore_rougeManager::Instance().foodNum;
    if (foodNum < 1) {
        return false;
    }
    --foodNum;
    return true;
}

} // namespace

Team::Team(TeamTag side, const std::vector<int>& characterIds) : tag(side) {
    for (const int id : characterIds) {
        // Taken before the insertion, so that seq equals the fighter's index; BuffEffects finds a
        // hero's slot by it.
        const int seq = static_cast<int>(characters.size());
        maxHealth += characters.emplace_back(std::make_shared<Character>(tag, seq, id))->heath;
    }
    if (tag == TeamTag::Ally) {
        // With fighters worth 1000 together, an addend of 50, a multiplier of 0.25 and a
        // strengthening of 20, the pool is 50 + 1.25 * 1000 + 20 = 1320. The fraction is cut once,
        // at the end.
        maxHealth = static_cast<int>(Role(AttributeType::HealthAddend) +
                                     (Role(AttributeType::HealthMultiplier) + 1) *
                                         static_cast<float>(maxHealth) +
                                     Strengthen(StrengthenType::Health));
    }
    curHealth = maxHealth;
    if (tag != TeamTag::Enemy) {
        return;
    }
    if (const BattleManager& battle = BattleManager::Instance(); battle.IsBoss()) {
        // A boss's own figures replace the sum of the fighters' health, and it may enter the fight
        // already hurt.
        maxHealth = battle.BossInfo().value().hp;
        curHealth = battle.BossInfo().value().remainHp;
    }
    maxShield = MonsterStats::Of(Header().id).shield;
    curShield = maxShield;
}

void Team::Dispose() {
    for (const auto& character : characters) {
        character->Dispose();
    }
    characters.clear();
    ExecuteOnDying.Clear();
    ExecuteOnHealthChange.Clear();
}

Team& Team::OppositeTeam() const {
    return BattleManager::Instance().GetTeam(OppositeOf(tag));
}

void Team::GetHarm(int damage) {
    const int absorbed = std::min(curShield, damage);
    curShield -= absorbed;
    curHealth -= damage - absorbed;
    if (curHealth <= 0) {
        curHealth = 0;
        ExecuteOnDying();
    }
    // Read again because a listener of ExecuteOnDying may have refilled the pool. Only a side that
    // is still at 0 loses.
    if (curHealth <= 0) {
        BattleManager::Instance().EndBattle(OppositeOf(tag));
    }
    ExecuteOnHealthChange(-damage);
}

void Team::GetHeal(int heal, bool bread) {
    // Bread heals by its plain amount. For other heals of the party the bonuses are summed before
    // multiplying: 0.25 and 0.25 turn 100 into 150, not 156.
    if (tag == TeamTag::Ally && !bread) {
        const float gift = Role(AttributeType::CureMultiplier) + Role(AttributeType::Will) +
                           Role(AttributeType::All) + 1;
        const float share =
            BattleManager::Instance().Overtreatment() ? BattleSetting::OVERTREATMENT_MUTILIPER : 1;
        heal = static_cast<int>(gift * static_cast<float>(heal) * share);
    }
    curHealth += std::min(heal, maxHealth - curHealth);
    ExecuteOnHealthChange(heal);
}

int Team::BreadCount() {
    return GlobalInfo::Instance().isRogue ? Explore_rougeManager::Instance().foodNum
                                          : ExploreManager::Instance().Food();
}

bool Team::UseBread() {
    // The cooldown is tested first, since TryTakeBread already consumes a bread when it succeeds.
    if (breadCooldown > 0 || !TryTakeBread()) {
        return false;
    }
    const int heal = OutsideManager::Instance().GetOpenMax(OutsideType::Heal);
    GetHeal(heal, true);
    breadCooldown = BattleSetting::BREAD_INTERVAL;
    MsgManager::Instance().LogBread(tag, heal);
    return true;
}

void Team::UpdateTime(float deltaTime) {
    // Walks a copy, because a fighter's action may end the battle and so change the list. The
    // copied pointers also keep the fighters alive until the loop is over.
    for (const auto& character : std::vector(characters)) {
        character->UpdateTime(deltaTime);
    }
    breadCooldown = std::max(breadCooldown - deltaTime, 0.0F);
}

int Team::GetAttackerMultiplier() {
    attackerMultiplier = 0;
    OnCalculateAttackerMultiplier();
    return attackerMultiplier;
}

int Team::GetRecipientMultiplier() {
    recipientMultiplier = 0;
    OnCalculateRecipientMultiplier();
    return recipientMultiplier;
}

void Team::ModifyMembersSpeed(bool isAdd, const Buff& thisBuff) {
    // A buff that is going may still be in the holder's map, so it is left out by address.
    const Buff* leftOut = isAdd ? nullptr : &thisBuff;
    const float gid = Strongest<GidBuff>(Header(), leftOut) / 100;
    const float slow = Strongest<SlowBuff>(Header(), leftOut);
    for (const auto& character : characters) {
        // The percentage applies before the flat slowing: a speed of 100 under 20 and 10 becomes
        // 0.8 * 100 - 10 = 70.
        const float speed = (1 - gid) * static_cast<float>(character->speed) - slow;
        const float interval =
            BattleSetting::BASE_ACTION_INTERVAL / std::max<float>(speed, BattleSetting::MIN_SPEED);
        // Keeps the share of the wait that is left: 2 of 4 seconds becomes 3 of 6. The old
        // interval is needed here, so it is overwritten only afterwards.
        character->cooldown = character->cooldown / character->interval * interval;
        character->interval = interval;
    }
}

void Team::ClearAllDebuffs() {
    for (const auto& character : characters) {
        // Iterates over a copy of the map, as a buff that destroys itself may drop out of the
        // original during the loop.
        for (const auto& [id, buff] : OrderedMap<int, BuffPtr>(character->buffs)) {
            if (buff && buff->IsPurifiable()) {
                buff->DestroySelf();
            }
        }
    }
}

} // namespace Deepward
