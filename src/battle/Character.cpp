/*
 * Sets up a fighter from the hero or monster tables and runs its clock. UpdateTime ticks the
 * buffs, then the skill cooldowns and its own cooldown, and may call TakeAction, which strikes and
 * then casts the ready skills. Each cast hands a new buff to the AddBuff of the fighter that the
 * buff names as holder, which may be on either side. Damage and healing go to the Team, as
 * fighters have no health pool of their own here.
 */
#include "battle/Character.h"

#include "battle/BattleBonuses.h"
#include "battle/BattleManager.h"
#include "battle/BattleSetting.h"
#include "battle/MonsterStats.h"
#include "config/DBManager.h"
#include "config/ExtraSkillDBManager.h"
#include "config/HeroDBManager.h"

#include <algorithm>

namespace Deepward {

using BattleBonuses::Role;
using BattleBonuses::Strengthen;

Character::Character(TeamTag side, int place, int characterId)
    : teamTag(side), seq(place), id(characterId) {
    Init();
}

void Character::Init() {
    isMonster = !DB().HeroDB->IsHero(id);
    if (isMonster) {
        InitMonster();
    } else {
        InitHero();
    }
    freeze = 0;
    // Needs the speed set by the branch above; twice the speed halves the wait. The fighter starts
    // with a full wait before its first action.
    interval = BattleSetting::BASE_ACTION_INTERVAL / static_cast<float>(speed);
    cooldown = interval;
}

void Character::InitHero() {
    const auto& row = DB().HeroDB->GetRow(id);
    atk = row.ATK();
    heath = row.HP();
    speed = row.SPEED() + static_cast<int>(Role(AttributeType::SpeedAddend));
    dodge = Role(AttributeType::DodgeAddend) + Role(AttributeType::Skill) +
            Role(AttributeType::All) +
            Strengthen(StrengthenType::Dodge) / BattleSetting::PLAYER_DODGE_DIVISOR;
    accuracy = Role(AttributeType::AccuracyAddend) +
               Strengthen(StrengthenType::Accuracy) / BattleSetting::PLAYER_ACCURACY_DIVISOR;
    attackable = row.skill_type() == BattleSetting::SKILL_TYPE_ATTACK;
    LearnSkills(row.extra_skill());
}

void Character::InitMonster() {
    const MonsterStats stats = MonsterStats::Of(id);
    atk = stats.attack;
    heath = stats.health;
    speed = stats.speed;
    // In a boss battle attack, health and speed come from the boss's record, health being what
    // remains of it, while dodge and skills stay those of the monster table.
    if (const BattleManager& battle = BattleManager::Instance(); battle.IsBoss()) {
        const BOSS_INFO_STRUCT& boss = battle.BossInfo().value();
        atk = boss.atk;
        heath = boss.remainHp;
        speed = boss.speed;
    }
    // Dodge has diminishing returns: a stat equal to BASE_MOSTER_DODGE gives 50, and three times
    // that gives 75.
    dodge = static_cast<float>(stats.dodge * 100) /
            (static_cast<float>(stats.dodge) + BattleSetting::BASE_MOSTER_DODGE);
    LearnSkills(stats.skills);
}

void Character::LearnSkills(const std::vector<int>& skillIds) {
    for (const int skillId : skillIds) {
        const int period = DB().ExtraSkillDB->GetRow(skillId).interval();
        skillInterval[skillId] = static_cast<float>(period) * BattleSetting::BASE_TIME;
        // Zero means ready, so every skill can be cast at the first action.
        skillCooldown[skillId] = 0;
    }
}

void Character::Dispose() {
    skillInterval.clear();
    skillCooldown.clear();
    for (const auto& [buffId, buff] : buffs) {
        if (buff) {
            // Passing false skips OnDispose, so nothing is undone on the team and no listener is
            // told.
            buff->Dispose(false);
        }
    }
    buffs.clear();
    ExecuteOnAwaitAction.Clear();
    ExecuteOnTakeAction.Clear();
}

Team& Character::OwnTeam() const {
    return BattleManager::Instance().GetTeam(teamTag);
}

bool Character::IsHealer() const {
    return !isMonster && DB().HeroDB->GetRow(id).skill_type() == BattleSetting::SKILL_TYPE_HEAL;
}

void Character::UpdateTime(float deltaTime) {
    // By position: entries are emptied while buffs tick, but never added or erased.
    for (std::size_t i = 0; i < buffs.size(); ++i) {
        // The local pointer keeps the buff alive through its own tick, in which it may be removed
        // from the map.
        if (const BuffPtr buff = buffs.nth(i)->second) {
            buff->UpdateTime(deltaTime);
        }
    }
    // Tested after the buffs have ticked, so a freeze can run out on a frozen fighter, which may
    // then act in the same tick.
    if (freeze > 0) {
        return;
    }
    for (auto skill = skillCooldown.begin(); skill != skillCooldown.end(); ++skill) {
        skill.value() = std::max(skill->second - deltaTime, 0.0F);
    }
    cooldown = std::max(cooldown - deltaTime, 0.0F);
    ExecuteOnAwaitAction(seq);
    // An ally outside automatic mode stays at zero and waits for a call to TakeAction.
    if (cooldown <= 0 && (teamTag == TeamTag::Enemy || BattleManager::Instance().Automatic())) {
        TakeAction();
    }
}

bool Character::TakeAction() {
    if (cooldown > 0) {
        return false;
    }
    cooldown = interval;
    const int damage = attackable ? Strike() : NO_ATTACK;
    ExecuteOnTakeAction(seq, damage);
    // A miss also forfeits the skills. NO_ATTACK is -1 and not MISS, so a fighter that does not
    // attack still casts.
    if (damage != MISS) {
        CastReadySkills();
    }
    return true;
}

int Character::Strike() {
    Team& recipient = OwnTeam().OppositeTeam();
    const int damage = BattleManager::Instance().CalculateInstantDamage(*this, recipient);
    if (damage > 0) {
        recipient.GetHarm(damage);
    }
    return damage;
}

void Character::CastReadySkills() {
    for (const auto& [skillId, period] : OrderedMap<int, float>(skillInterval)) {
        if (skillCooldown.at(skillId) > 0) {
            continue;
        }
        if (const BuffPtr buff = BattleManager::Instance().CreateBuff(skillId, *this)) {
            buff->holder->AddBuff(buff->id, buff);
        }
        // The wait restarts even when CreateBuff gave null.
        skillCooldown[skillId] = period;
    }
}

void Character::AddBuff(int buffId, const BuffPtr& buff) {
    if (const BuffPtr older = buffs[buffId]) {
        // The old buff must be undone before the new one awakes: a DodgeBuff's OnDispose sets the
        // side's dodge to 0, which would wipe out the new value if it came later.
        older->Dispose(true);
    }
    buffs[buffId] = buff;
    buff->Awake();
}

void Character::RemoveBuff(const Buff& buff) {
    // Comparing the object as well as the id keeps a replaced buff from clearing its successor's
    // entry. The entry is nulled and not erased, because UpdateTime walks the map by position.
    if (auto entry = buffs.find(buff.id); entry != buffs.end() && entry->second.get() == &buff) {
        entry.value() = nullptr;
    }
}

} // namespace Deepward
