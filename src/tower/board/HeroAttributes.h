#pragma once

#include "platform/engine/Singleton.h"
#include "tower/rules/HeroStats.h"

/// The hero's attributes in whichever tower is running. Every operation here fires
/// "OnPlayerAttributeChanged".
class HeroAttributes : public Singleton<HeroAttributes>, public HeroStats {
public:
    std::string playerName = "勇者";

    void AddHP(int n) { Change(HP, n); }
    void AddATK(int n) { Change(ATK, n); }
    void AddDEF(int n) { Change(DEF, n); }
    void AddExp(int n) { Change(EXP, n); }
    void AddGold(int n) { Change(GOLD, n); }
    void SubHp(int n, int least = 0);
    /// Never below 0.
    void SubGold(int n);
    void SubExp(int n) { Change(EXP, -n); }
    void SetStats(const HeroStats& stats);
    static void AnnounceChange();

    /// The hero has lost a fight: the story's block "<monster>_WIN" takes over, or the game ends.
    void Defeat(const Node& monster) const;

private:
    static void Change(int& attribute, int by);
};
