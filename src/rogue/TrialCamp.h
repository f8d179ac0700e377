#pragma once

#include "core/ItemDic.h"

#include <vector>

/// What a camp does to the run's units. Each move is complete when it returns, so a save at any
/// moment holds every unit once. A camp allows one Recruit or one Upgrade, and then
/// GlobalInfo::RandomheroID draws the next offers.
namespace Deepward::TrialCamp {

inline constexpr int TEAM_LIMIT = 6;

/// The three heroes that may be recruited.
std::vector<int> Offers();
/// The team and the bench counted together.
ItemDic AllUnits();

/// Puts a new unit on the bench.
void Recruit(int heroId);
/// Turns one unit of its predecessor into `heroId`: a member of the team if there is one.
void Upgrade(int heroId);

/// False when the team is full or the bench has none.
bool TryJoinTeam(int heroId);
/// False for the last member.
bool TryBench(int memberIndex);

} // namespace Deepward::TrialCamp
