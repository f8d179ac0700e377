#pragma once

#include "battle/BOSS_INFO_STRUCT.h"
#include "battle/Team.h"
#include "core/I_Manager.h"
#include "platform/base/SingletonTemplate.h"

#include <map>
#include <optional>

namespace Deepward {

/// Drives the one battle that can run at a time, and ends it by firing OnBattleEnd with the
/// winner. It needs no screen. The damage formulas are in BattleManagerDamage.cpp.
class BattleManager : public SingletonTemplate<BattleManager>, public I_Manager {
public:
    /// At the end of every tick.
    Event<> ExecuteOnTimeUpdate;
    /// For every buff, before it is held.
    Event<Buff&> ExecuteOnBuffCreate;

    void Init() override;
    void Dispose() override { Init(); }
    void ClearData();

    /// Sets a battle up, paused. Each side needs at least one fighter.
    void InitBattle(const std::vector<int>& allies, const std::vector<int>& enemies,
                    std::optional<BOSS_INFO_STRUCT> boss = std::nullopt, bool paid = false);
    void ContinueBattle();
    void PauseBattle();
    /// Does nothing while paused, so the first side to fall decides. The sides stay readable.
    void EndBattle(TeamTag winner);
    void ClearBattle() { ClearData(); }
    void StartToPrepareEscaping() { escapePreparing = true; }
    /// One frame of the battle. A timer calls it while the battle runs.
    void UpdateTime();

    /// Throws when no battle is set up.
    Team& GetTeam(TeamTag tag) const { return *teams.at(tag); }
    /// Whether the heroes act without being tapped. It is saved.
    bool Automatic() const;
    void SetAutomatic(bool automatic);
    bool Pause() const { return pause; }
    float EscapeCountdown() const { return escapeCountdown; }
    bool Overtreatment() const { return overtreatment; }

    /// Whether the party stands on a world boss's point.
    bool IsBoss() const;
    const std::optional<BOSS_INFO_STRUCT>& BossInfo() const { return bossInfo; }
    bool UseGem() const { return useGem; }
    /// The enemy's health when the battle was set up.
    int HpRegister() const { return hpRegister; }
    int DamageDealt() const { return hpRegister - GetTeam(TeamTag::Enemy).curHealth; }

    /// Null for an unknown kind, and when the side it aims at is immune.
    BuffPtr CreateBuff(int buffId, Character& releaser);
    /// 0 for a miss, otherwise at least 1.
    int CalculateInstantDamage(const Character& attacker, Team& recipient) const;
    /// Applies the recipient's shield and defences.
    void CalculateDamageAboutRecipient(const Character& attacker, Team& recipient,
                                       float& damage) const;
    /// At least 1.
    int CalculateBuffDamage(const Buff& buff, float damage) const;

private:
    void UpdateEscapeCountdown();

    bool pause = true;
    float escapeCountdown = 0;
    bool escapePreparing = false;
    /// Ordered by tag, so the enemy moves first.
    std::map<TeamTag, std::shared_ptr<Team>> teams;
    std::optional<BOSS_INFO_STRUCT> bossInfo;
    int hpRegister = 0;
    bool useGem = false;
    bool overtreatment = false;
};

} // namespace Deepward
