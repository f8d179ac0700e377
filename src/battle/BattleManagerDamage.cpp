/*
 * Computes the damage of blows and buffs. A blow is first tested for a hit, then built from the
 * attacker's side, reduced by the recipient's, and turned into a whole number last; a buff skips
 * the hit test.
 */
#include "battle/BattleBonuses.h"
#include "battle/BattleManager.h"
#include "battle/MonsterStats.h"
#include "config/ControlDBManager.h"
#include "config/DBManager.h"
#include "config/HeroDBManager.h"
#include "core/RandomDraws.h"
#include "rogue/GlobalInfo.h"

#include <algorithm>

namespace Deepward {
namespace {

using BattleBonuses::Role;
using BattleBonuses::Strengthen;

constexpr float BASE_HIT_CHANCE = 100;
constexpr float HIT_DRAW_STEPS = 100;
/// Keeps the conversion defined, whatever attack the game service gives a boss.
constexpr float MAX_DAMAGE = 2e9F;

// Accuracy 5 against a total dodge of 25 gives 100 + 5 - 25 = 80, a hit 80 times in 100.
bool Hits(const Character& attacker, const Team& recipient) {
    const float hitValue = attacker.accuracy + BASE_HIT_CHANCE + attacker.OwnTeam().accuracy -
                           recipient.Header().dodge - recipient.dodge;
    return Utils::Chance(hitValue, BASE_HIT_CHANCE, HIT_DRAW_STEPS);
}

/// Class counters scale only blows against the enemy.
float Restraint(const Character& attacker, const Team& recipient) {
    if (recipient.tag != TeamTag::Enemy) {
        return 1;
    }
    return DB().ControlDB->GetRestrainMutiplier(attacker.id, recipient.Header().id,
                                                GlobalInfo::Instance().isRogue);
}

float RawBlow(const Character& attacker, const Team& recipient) {
    const float restrain = Restraint(attacker, recipient);
    const auto attack = static_cast<float>(attacker.atk);
    const auto sideBonus = static_cast<float>(attacker.OwnTeam().GetAttackerMultiplier());
    if (attacker.isMonster) {
        return restrain * attack + sideBonus;
    }
    const int heroType = DB().HeroDB->GetRow(attacker.id).hero_type();
    // The bonuses are summed, not multiplied together: 1.5 + 0.2 + 0.1 + 0.2 makes 2, so an attack
    // of 100 gives 200 before the flat additions. Despite its getter's name, sideBonus is one of
    // those additions.
    const float factor = restrain + Role(AttributeType::Strength) + Role(AttributeType::All) +
                         RoleManager::Instance().GetHeroTypeAttackMultiplier(heroType);
    return factor * attack +
           (Role(AttributeType::AttackAdded) + Strengthen(StrengthenType::Attack) + sideBonus);
}

/// The share of damage that counts against the enemy. Piercing can lift it above 1.
float ShareThroughShield(const Team& enemy) {
    if (enemy.curShield <= 0) {
        return 1;
    }
    // A shield multiplier of 0.6 with piercing of 0.2 and 0.1 lets 0.7 through. Piercing has no
    // effect once the shield is gone.
    return 1 -
           DB().ControlDB->GetShieldMultiplier(enemy.Header().id, GlobalInfo::Instance().isRogue) +
           RoleManager::Instance().GetWeaponArmorPiercingMultiplier() +
           Role(AttributeType::ArmorPierceMultiplier);
}

int ToDamage(float raw) {
    // Clamps before the cast, which drops the fraction: 12.9 becomes 12. The cap lies below the
    // largest int, 2147483647.
    return static_cast<int>(std::clamp(raw, 1.0F, MAX_DAMAGE));
}

} // namespace

int BattleManager::CalculateInstantDamage(const Character& attacker, Team& recipient) const {
    if (!Hits(attacker, recipient)) {
        return Character::MISS;
    }
    float damage = RawBlow(attacker, recipient);
    CalculateDamageAboutRecipient(attacker, recipient, damage);
    return ToDamage(damage);
}

// Changes damage in place and may leave it at zero or below, so callers pass the result through
// ToDamage.
void BattleManager::CalculateDamageAboutRecipient(const Character& attacker, Team& recipient,
                                                  float& damage) const {
    const auto sideGuard = static_cast<float>(recipient.GetRecipientMultiplier());
    if (recipient.tag == TeamTag::Enemy) {
        damage = ShareThroughShield(recipient) * damage - sideGuard;
        return;
    }
    const float classGuard =
        RoleManager::Instance().GetMonsterTypeDefenceAddend(MonsterStats::Of(attacker.id).type);
    // The share comes off before the flat guards: 100 with a classGuard of 0.1 and guards of 15 in
    // total leaves 75.
    damage = (1 - classGuard) * damage - (Role(AttributeType::DeffenceAddend) +
                                          Strengthen(StrengthenType::Deffence) + sideGuard);
}

int BattleManager::CalculateBuffDamage(const Buff& buff, float damage) const {
    // Only buffs released by the allies gain from the player's progress. The 1 in the factor is
    // the base damage: bonuses of 0.2 and 0.1 turn 50 into 65, before the flat addend.
    if (buff.releaser->teamTag == TeamTag::Ally) {
        const float factor = Role(AttributeType::BuffDamageMultiplier) +
                             Role(AttributeType::Intelligence) + Role(AttributeType::All) + 1;
        damage = factor * damage + Role(AttributeType::BuffDamageAddend);
    }
    CalculateDamageAboutRecipient(*buff.releaser, buff.HolderTeam(), damage);
    return ToDamage(damage);
}

} // namespace Deepward
