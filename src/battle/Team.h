#pragma once

#include "battle/Character.h"

namespace Deepward {

constexpr TeamTag OppositeOf(TeamTag tag) {
    return tag == TeamTag::Enemy ? TeamTag::Ally : TeamTag::Enemy;
}

/// One side of a battle: its fighters, and the one pool of health and one shield that they share.
class Team : public Object {
public:
    TeamTag tag;
    std::vector<std::shared_ptr<Character>> characters;
    int maxHealth = 0;
    int curHealth = 0;
    int maxShield = 0;
    int curShield = 0;
    float breadCooldown = 0;
    /// Their listeners add to the two sums below, which are collected anew for every blow.
    Event<> OnCalculateAttackerMultiplier;
    Event<> OnCalculateRecipientMultiplier;
    int attackerMultiplier = 0;
    int recipientMultiplier = 0;
    /// The last chance to refill an empty pool.
    Event<> ExecuteOnDying;
    /// Gets the whole harm (negative) or heal, whatever the shield took or the pool could hold.
    Event<int> ExecuteOnHealthChange;
    /// Refuses the other side's buffs.
    bool immune = false;
    float dodge = 0;
    float accuracy = 0;

    Team(TeamTag side, const std::vector<int>& characterIds);
    void Dispose();

    Team& OppositeTeam() const;
    /// The first fighter, who holds the buffs of the whole side.
    Character& Header() const { return *characters.at(0); }

    void GetHarm(int damage);
    void GetHeal(int heal, bool bread);
    /// What the party carries, or what is left to the trial run.
    static int BreadCount();
    /// False while the last bread cools down, and when there is none.
    bool UseBread();
    void UpdateTime(float deltaTime);

    int GetAttackerMultiplier();
    int GetRecipientMultiplier();
    /// Re-times every fighter by the strongest slowing buffs; `thisBuff` is coming or going.
    void ModifyMembersSpeed(bool isAdd, const Buff& thisBuff);
    /// Ends the other side's buffs on this one, except freezes.
    void ClearAllDebuffs();
};

} // namespace Deepward
