#pragma once

#include "platform/base/Callback.h"

#include <string>

/// What the end of a battle changes in the game, whichever screens go with it. The loot of a point
/// is not here: it was drawn when the party climbed to the floor. Nor is the trial: see TrialRun.
namespace Deepward::AfterBattle {

/// Whether the party stands at the point where only the damage counts.
bool IsDamageTrial();
/// Whether the floor just won was the last of a point that has a story.
bool IsStoryDue();
/// The beaten party leaves its point and arrives in the city, without its heroes and its load.
void CarryPartyHome();

/// Tells the service the damage of the world-boss fight, and calls back with whether it counted.
void WorldBossCombat(const Callback<bool>& onReply);
/// Makes the world boss's drops and experience the party's loot.
void UpdateBattleReward();

} // namespace Deepward::AfterBattle
