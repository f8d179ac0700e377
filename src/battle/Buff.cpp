/*
 * Builds a timed effect from its skill's row, then counts down its trigger and its lifetime each
 * time the holder's UpdateTime passes a tick on. Running out leads through DestroySelf to Dispose,
 * where subclasses undo what they did in OnAwake.
 */
#include "battle/Buff.h"

#include "battle/BattleSetting.h"
#include "battle/Team.h"
#include "config/DBManager.h"
#include "config/ExtraSkillDBManager.h"

namespace Deepward {

Buff::Buff(int skillId, Character& caster)
    : id(skillId), releaser(caster), cooldown(BattleSetting::BUFF_ACTIVE_INTERVAL) {
    if (!DB().ExtraSkillDB->IsSkillOrBuff(id)) {
        return;
    }
    const auto& row = DB().ExtraSkillDB->GetRow(id);
    const Team& ownSide = caster.OwnTeam();
    // A positive chase_role puts the buff on the caster's side, zero or less on the opposite side.
    holder = row.chase_role() > 0 ? ownSide.Header() : ownSide.OppositeTeam().Header();
    lifeTime = static_cast<float>(row.duration()) * BattleSetting::BASE_TIME;
    value = row.value();
}

void Buff::Dispose(bool gaming) {
    if (gaming) {
        OnDispose();
    }
    ExecuteOnDipose.Clear();
    ExecuteOnLifeTimeUpdate.Clear();
    ExecuteOnTrigger.Clear();
}

void Buff::UpdateTime(float deltaTime) {
    if (continuous) {
        cooldown -= deltaTime;
        if (cooldown <= 0) {
            OnTrigger();
            cooldown = BattleSetting::BUFF_ACTIVE_INTERVAL;
        }
    }
    if (longStanding) {
        return;
    }
    lifeTime -= deltaTime;
    if (lifeTime > 0) {
        ExecuteOnLifeTimeUpdate(*this);
        return;
    }
    OnLifetimeOut();
    DestroySelf();
}

void Buff::DestroySelf() {
    // RemoveBuff drops the holder's reference, possibly the last one, and Dispose still needs the
    // object.
    const BuffPtr keepAlive = shared_from_this();
    holder->RemoveBuff(*this);
    Dispose(true);
}

bool Buff::IsPurifiable() const {
    return releaser->teamTag != holder->teamTag;
}

Team& Buff::HolderTeam() const {
    return holder->OwnTeam();
}

} // namespace Deepward
