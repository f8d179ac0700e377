/*
 * Picks the buff class for a skill and defines what each class does to its holder's side. Some
 * kinds change the side in OnAwake and reverse it in OnDispose; others add OnTrigger to one of the
 * team's events there, so that it runs when the team fires the event and not on the buff's own
 * clock. Bleeding alone sets continuous and is triggered by Buff::UpdateTime. The overrides of
 * OnTrigger and OnDispose call the base first, so listeners hear of it before the effect is
 * applied or undone.
 */
#include "battle/BuffKinds.h"

#include "battle/BattleManager.h"
#include "battle/BattleSetting.h"
#include "config/DBManager.h"
#include "config/ExtraSkillDBManager.h"
#include "core/EventManager.h"
#include "core/RandomDraws.h"

namespace Deepward {

BuffPtr MakeBuff(int skillId, Character& caster) {
    using namespace BattleSetting;
    // The kind comes from skill_farther, so several skills can share one class and differ in their
    // own row's duration and value.
    switch (DB().ExtraSkillDB->GetRow(skillId).skill_farther()) {
    case BASE_BLEED_BUFF_ID:
        return std::make_shared<BleedBuff>(skillId, caster);
    case BASE_WEAKEN_BUFF_ID:
        return std::make_shared<WeakenBuff>(skillId, caster);
    case BASE_CURE_BUFF_ID:
        return std::make_shared<CureBuff>(skillId, caster);
    case BASE_GID_BUFF_ID:
        return std::make_shared<GidBuff>(skillId, caster);
    case BASE_FREEZE_BUFF_ID:
        return std::make_shared<FreezeBuff>(skillId, caster);
    case BASE_SHIELD_BUFF_ID:
        return std::make_shared<ShieldBuff>(skillId, caster);
    case BASE_REVIVE_BUFF_ID:
        return std::make_shared<ReviveBuff>(skillId, caster);
    case BASE_PURIFY_BUFF_ID:
        return std::make_shared<PurifyBuff>(skillId, caster);
    case BASE_DODGE_BUFF_ID:
        return std::make_shared<DodgeBuff>(skillId, caster);
    case BASE_SLOW_BUFF_ID:
        return std::make_shared<SlowBuff>(skillId, caster);
    case BASE_RAGE_BUFF_ID:
        return std::make_shared<RageBuff>(skillId, caster);
    default:
        return nullptr;
    }
}

BleedBuff::BleedBuff(int skillId, Character& caster) : Buff(skillId, caster) {
    continuous = true;
}

void BleedBuff::OnTrigger() {
    Buff::OnTrigger();
    HolderTeam().GetHarm(
        BattleManager::Instance().CalculateBuffDamage(*this, static_cast<float>(value)));
}

void WeakenBuff::OnAwake() {
    // OnDispose must remove this same handler, since the event would otherwise keep calling a buff
    // that has ended.
    HolderTeam().OnCalculateAttackerMultiplier.Add(this, &WeakenBuff::OnTrigger);
}

void WeakenBuff::OnTrigger() {
    Buff::OnTrigger();
    HolderTeam().attackerMultiplier -= value;
}

void WeakenBuff::OnDispose() {
    Buff::OnDispose();
    HolderTeam().OnCalculateAttackerMultiplier.Remove(this, &WeakenBuff::OnTrigger);
}

void CureBuff::OnAwake() {
    HolderTeam().GetHeal(value, false);
    if (BattleManager::Instance().Overtreatment() && releaser->teamTag == TeamTag::Ally &&
        releaser->IsHealer()) {
        EventManager::Instance().TriggerEvent(EventEnum::Overtreatment);
    }
}

void GidBuff::OnAwake() {
    HolderTeam().ModifyMembersSpeed(true, *this);
}

void GidBuff::OnDispose() {
    Buff::OnDispose();
    HolderTeam().ModifyMembersSpeed(false, *this);
}

FreezeBuff::FreezeBuff(int skillId, Character& caster) : Buff(skillId, caster) {
    singleTar = true;
    const auto& fighters = HolderTeam().characters;
    // The base constructor chose the side's header; this replaces it with the drawn fighter. It
    // has to happen before CastReadySkills reads holder to decide whose AddBuff to call.
    holder = *fighters.at(Utils::Random(0, static_cast<int>(fighters.size()) - 1));
}

void FreezeBuff::OnAwake() {
    // Freezes are counted, so a fighter under two of them stays frozen when the first ends: 2
    // becomes 1, and only 0 restarts its clock.
    holder->SetFreeze(holder->Freeze() + 1);
}

void FreezeBuff::OnDispose() {
    Buff::OnDispose();
    holder->SetFreeze(holder->Freeze() - 1);
}

void ShieldBuff::OnAwake() {
    HolderTeam().OnCalculateRecipientMultiplier.Add(this, &ShieldBuff::OnTrigger);
}

void ShieldBuff::OnTrigger() {
    Buff::OnTrigger();
    HolderTeam().recipientMultiplier += value;
}

void ShieldBuff::OnDispose() {
    Buff::OnDispose();
    HolderTeam().OnCalculateRecipientMultiplier.Remove(this, &ShieldBuff::OnTrigger);
}

ReviveBuff::ReviveBuff(int skillId, Character& caster) : Buff(skillId, caster) {
    longStanding = true;
}

void ReviveBuff::OnAwake() {
    HolderTeam().ExecuteOnDying.Add(this, &ReviveBuff::OnTrigger);
}

void ReviveBuff::OnTrigger() {
    Buff::OnTrigger();
    Team& side = HolderTeam();
    // The product is taken in 64 bits because it can exceed an int: 50,000,000 health at 50
    // percent passes through 2,500,000,000 before the division gives 25,000,000.
    side.GetHeal(static_cast<int>(std::int64_t{side.maxHealth} * value / 100), false);
    // With longStanding set, UpdateTime never ends this buff; ending it here removes the handler,
    // so it revives only once.
    DestroySelf();
}

void ReviveBuff::OnDispose() {
    Buff::OnDispose();
    HolderTeam().ExecuteOnDying.Remove(this, &ReviveBuff::OnTrigger);
}

void PurifyBuff::OnAwake() {
    // Set before the clearing, so the side is already immune while its debuffs are being ended.
    HolderTeam().immune = true;
    HolderTeam().ClearAllDebuffs();
}

void PurifyBuff::OnDispose() {
    Buff::OnDispose();
    HolderTeam().immune = false;
}

void DodgeBuff::OnAwake() {
    HolderTeam().dodge = static_cast<float>(value);
}

void DodgeBuff::OnDispose() {
    Buff::OnDispose();
    HolderTeam().dodge = 0;
}

void SlowBuff::OnAwake() {
    HolderTeam().ModifyMembersSpeed(true, *this);
}

void SlowBuff::OnDispose() {
    Buff::OnDispose();
    HolderTeam().ModifyMembersSpeed(false, *this);
}

void RageBuff::OnDispose() {
    Buff::OnDispose();
    for (const auto& fighter : HolderTeam().characters) {
        fighter->atk = value;
    }
}

} // namespace Deepward
