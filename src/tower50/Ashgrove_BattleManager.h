#pragma once

#include "platform/engine/Singleton.h"
#include "tower/rules/BattleRule.h"

class Ashgrove_Monster;

/// The fights of the 50-floor tower: each is decided as it starts, shown as one flash, and settled
/// a moment later.
class Ashgrove_BattleManager : public Singleton<Ashgrove_BattleManager> {
public:
    /// The hero's attack against that monster, doubled while he holds its bane.
    static int CalcPlayerAtk(const Ashgrove_Monster& monster);
    static Forecast SimpleMonsterCost(const Ashgrove_Monster& monster, bool trueCost);

    /// With `beBattle` the monster strikes first, and the hero cannot decline a fight that he will
    /// lose. False when there is no fight.
    static bool Go(Ashgrove_Monster& monster, bool beBattle);

protected:
    void Start() override;

private:
    static void LoseHelplessly();
    static void BattleFinish(Ashgrove_Monster& monster, int cost);
};
