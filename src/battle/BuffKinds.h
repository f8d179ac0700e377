#pragma once

#include "battle/Buff.h"

namespace Deepward {

/// The buff of a skill's kind; null for a kind that there is not.
BuffPtr MakeBuff(int skillId, Character& caster);

/// Harms its side every second.
class BleedBuff : public Buff {
public:
    BleedBuff(int skillId, Character& caster);

private:
    void OnTrigger() override;
};

/// Takes its value off every blow of its side.
class WeakenBuff : public Buff {
public:
    using Buff::Buff;

private:
    void OnAwake() override;
    void OnTrigger() override;
    void OnDispose() override;
};

/// Heals its side once, when it is cast.
class CureBuff : public Buff {
public:
    using Buff::Buff;

private:
    void OnAwake() override;
};

/// Slows its side by a percentage.
class GidBuff : public Buff {
public:
    using Buff::Buff;

private:
    void OnAwake() override;
    void OnDispose() override;
};

/// Stops the clock of one fighter, chosen at random.
class FreezeBuff : public Buff {
public:
    FreezeBuff(int skillId, Character& caster);
    bool IsPurifiable() const override { return false; }

private:
    void OnAwake() override;
    void OnDispose() override;
};

/// Takes its value off all damage to its side.
class ShieldBuff : public Buff {
public:
    using Buff::Buff;

private:
    void OnAwake() override;
    void OnTrigger() override;
    void OnDispose() override;
};

/// Refills a percentage of its side's pool when that runs empty, once.
class ReviveBuff : public Buff {
public:
    ReviveBuff(int skillId, Character& caster);

private:
    void OnAwake() override;
    void OnTrigger() override;
    void OnDispose() override;
};

/// Rids its side of the other side's buffs, and keeps new ones off.
class PurifyBuff : public Buff {
public:
    using Buff::Buff;

private:
    void OnAwake() override;
    void OnDispose() override;
};

/// Sets its side's dodge bonus.
class DodgeBuff : public Buff {
public:
    using Buff::Buff;

private:
    void OnAwake() override;
    void OnDispose() override;
};

/// Takes its value off the speed of its side.
class SlowBuff : public Buff {
public:
    using Buff::Buff;

private:
    void OnAwake() override;
    void OnDispose() override;
};

/// When it ends, its value becomes the attack of every fighter of its side.
class RageBuff : public Buff {
public:
    using Buff::Buff;

private:
    void OnDispose() override;
};

} // namespace Deepward
