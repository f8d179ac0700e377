#pragma once

#include "battle/Buff.h"
#include "core/TeamTag.h"
#include "platform/base/OrderedMap.h"

namespace Deepward {

/// One fighter. It acts whenever its own cooldown has run out: a blow at the other side, and then
/// every skill that is ready.
class Character : public Object {
public:
    // What ExecuteOnTakeAction reports in place of a damage.
    static constexpr int NO_ATTACK = -1;
    static constexpr int MISS = 0;

    TeamTag teamTag;
    /// Its place in the line-up.
    int seq;
    int id;
    bool isMonster = false;
    bool attackable = true;
    int atk = 0;
    float dodge = 0;
    float accuracy = 0;
    /// What it adds to its side's pool.
    int heath = 0;
    int speed = 0;
    /// (seq), in every tick in which it is not frozen.
    Event<int> ExecuteOnAwaitAction;
    /// (seq, damage).
    Event<int, int> ExecuteOnTakeAction;
    OrderedMap<int, float> skillInterval;
    OrderedMap<int, float> skillCooldown;
    /// By skill id. An entry whose buff has ended is null.
    OrderedMap<int, BuffPtr> buffs;
    float interval = 0;
    float cooldown = 0;

    Character(TeamTag side, int place, int characterId);
    void Init();
    void Dispose();

    Team& OwnTeam() const;
    bool IsHealer() const;
    /// How many freezes stop its clock.
    int Freeze() const { return freeze; }
    void SetFreeze(int count) { freeze = count > 0 ? count : 0; }

    void UpdateTime(float deltaTime);
    /// False when it is not ready.
    bool TakeAction();
    void ResetCooldown() { cooldown = 0; }
    /// How much of its wait is left.
    float CooldownPercent() const { return cooldown / interval * 100; }

    /// Ends a buff of the same skill first.
    void AddBuff(int buffId, const BuffPtr& buff);
    void RemoveBuff(const Buff& buff);

private:
    void InitHero();
    void InitMonster();
    void LearnSkills(const std::vector<int>& skillIds);
    int Strike();
    void CastReadySkills();

    int freeze = 0;
};

} // namespace Deepward
