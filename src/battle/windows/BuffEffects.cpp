/*
 * Connects each buff's events to an animation and a sound, with the timing taken from the skill
 * table. PrepareTransitionAndAudio chooses the route: play at once, play on each trigger, loop
 * while any such buff lives, or freeze a hero's card. The later steps hang on the buff's own
 * events. They look the effect up again through EffectOf and use it unchecked, relying on the test
 * made at the start.
 */
#include "battle/windows/BuffEffects.h"

#include "battle/BuffKinds.h"
#include "battle/Character.h"
#include "battle/windows/AllySlot.h"
#include "config/DBManager.h"
#include "config/ExtraSkillDBManager.h"
#include "core/AudioManager.h"
#include "core/RcrsSetting.h"
#include "ui/bindings/Battle/FUIBattleNodeUI.h"

namespace Deepward {
namespace {

bool IsOnEnemy(const Buff& buff) {
    return buff.holder->teamTag == TeamTag::Enemy;
}

} // namespace

void BuffEffects::PrepareTransitionAndAudio(Buff& buff) {
    // A buff without an animation gets no sound either, as every route below needs the effect.
    if (!EffectOf(buff)) {
        return;
    }
    switch (DB().ExtraSkillDB->GetBuffTransitionPlayTiming(buff.id)) {
    case BuffTransitionPlayTiming::Customized:
        // Only a freeze on a hero is handled here; other customized buffs pass without effect.
        if (dynamic_cast<FreezeBuff*>(&buff) != nullptr && !IsOnEnemy(buff)) {
            FreezeSlot(buff);
        }
        break;
    case BuffTransitionPlayTiming::Awake:
        PlayOnce(buff);
        break;
    case BuffTransitionPlayTiming::Trigger:
        buff.ExecuteOnTrigger.Add(this, &BuffEffects::PlayOnce);
        break;
    case BuffTransitionPlayTiming::Loop:
        StartLoop(buff);
        break;
    }
}

Handle<Transition> BuffEffects::EffectOf(const Buff& buff) const {
    const std::string& name = DB().ExtraSkillDB->GetTransitionName(buff.id, IsOnEnemy(buff));
    if (IsOnEnemy(buff)) {
        return Transition::Find(*view_.enemyMidBuffCom->self, name);
    }
    switch (DB().ExtraSkillDB->GetAllyBuffTransitionLocation(buff.id)) {
    case BuffTransitionLocation::Mid:
        return Transition::Find(*view_.allyMidBuffCom->self, name);
    case BuffTransitionLocation::Bottom:
        return Transition::Find(*view_.allyBottomBuffCom->self, name);
    case BuffTransitionLocation::CharacterBtn:
        return Transition::Find(SlotOf(buff).BuffCom(), name);
    }
    return nullptr;
}

const AllySlot& BuffEffects::SlotOf(const Buff& buff) const {
    // Slots are ordered by the fighters' seq, and at() throws if there is none for it.
    return *slots_.at(buff.holder->seq);
}

void BuffEffects::PlayUnlessPlaying(Transition& effect) {
    if (!effect.IsPlaying()) {
        effect.Play();
    }
}

void BuffEffects::PlayOnce(Buff& buff) {
    PlayUnlessPlaying(*EffectOf(buff));
    PlayBuffAudio(buff);
}

void BuffEffects::PlayBuffAudio(Buff& buff) {
    if (const std::string& name = DB().ExtraSkillDB->GetBuffAudioName(buff.id); !name.empty()) {
        AudioManager::Instance().PlayOnceShotSound(RcrsSetting::AUDIO_BUFF_PROFIX + name);
    }
}

void BuffEffects::StartLoop(Buff& buff) {
    // Buffs that share an effect share one count: with two alive it is 2, and the loop goes on
    // when one of them ends.
    ++continuousTransRecord[&*EffectOf(buff)];
    ReplayLoops();
    buff.ExecuteOnTrigger.Add(this, &BuffEffects::PlayBuffAudio);
    buff.ExecuteOnDipose.Add(this, &BuffEffects::EndLoop);
}

void BuffEffects::EndLoop(Buff& buff) {
    // Does not cut the animation short. The current run finishes, and ReplayLoops then leaves it
    // alone if the count is 0.
    --continuousTransRecord.at(&*EffectOf(buff));
}

void BuffEffects::ReplayLoops() {
    for (const auto& [effect, count] : continuousTransRecord) {
        if (count > 0 && !effect->IsPlaying()) {
            // The callback brings control back here when the run ends, which is what makes the
            // effect loop. Effects that are still playing are skipped, so none is restarted
            // midway.
            effect->Play({this, &BuffEffects::ReplayLoops});
        }
    }
}

void BuffEffects::FreezeSlot(Buff& buff) {
    SlotOf(buff).SetTouchable(false);
    PlayBuffAudio(buff);
    // The countdown to the thaw is watched only after the ice has fully formed, so the two
    // animations do not overlap.
    EffectOf(buff)->Play({&buff, [this, &buff] {
                              buff.ExecuteOnLifeTimeUpdate.Add(
                                  this, &BuffEffects::WaitToPlayUnfreezeTransition);
                          }});
}

void BuffEffects::WaitToPlayUnfreezeTransition(Buff& buff) {
    Transition& ice = *EffectOf(buff);
    // The thaw starts when the time left no longer exceeds its length: for an animation of 1
    // second it waits at 1.2 and plays at 0.9. The listener then removes itself, so that it plays
    // once.
    if (buff.lifeTime > ice.TotalDuration()) {
        return;
    }
    ice.PlayReverse();
    PlayBuffAudio(buff);
    buff.ExecuteOnLifeTimeUpdate.Remove(this, &BuffEffects::WaitToPlayUnfreezeTransition);
    buff.ExecuteOnDipose.Add(this, &BuffEffects::WaitToUnfreezeAllyBtn);
}

void BuffEffects::WaitToUnfreezeAllyBtn(Buff& buff) {
    // The hero may still be cooling down when the ice is gone, so the card opens only if the
    // cooldown is over.
    SlotOf(buff).SetTouchable(buff.holder->cooldown <= 0);
}

} // namespace Deepward
