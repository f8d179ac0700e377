#pragma once

#include "platform/base/Event.h"
#include "platform/base/Handle.h"

#include <memory>

namespace Deepward {

class Character;
class Team;

/// The timed effect of a skill, held by a fighter. The kinds are in BuffKinds.h.
class Buff : public Object, public std::enable_shared_from_this<Buff> {
public:
    /// The skill's id.
    int id;
    Handle<Character> holder;
    Handle<Character> releaser;
    bool singleTar = false;
    /// It has no lifetime.
    bool longStanding = false;
    float lifeTime = 0;
    /// It triggers every second.
    bool continuous = false;
    float cooldown;
    int value = 0;
    Event<Buff&> ExecuteOnDipose;
    Event<Buff&> ExecuteOnLifeTimeUpdate;
    Event<Buff&> ExecuteOnTrigger;

    Buff(int skillId, Character& caster);

    virtual void Awake() { OnAwake(); }
    /// With `gaming` its effects are undone and its listeners told; without, it just goes.
    virtual void Dispose(bool gaming);
    void UpdateTime(float deltaTime);
    void DestroySelf();

    /// Whether a Purify on the holder's side ends or refuses it.
    virtual bool IsPurifiable() const;
    Team& HolderTeam() const;

protected:
    virtual void OnLifetimeOut() {}
    virtual void OnTrigger() { ExecuteOnTrigger(*this); }
    virtual void OnAwake() {}
    virtual void OnDispose() { ExecuteOnDipose(*this); }
};

using BuffPtr = std::shared_ptr<Buff>;

} // namespace Deepward
