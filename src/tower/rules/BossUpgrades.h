#pragma once

#include "tower/rules/MonsterStats.h"

/// The demon lord's guard grows stronger each time one of its masters falls.
namespace BossUpgrades {

/// `stats`, or what this kind of monster has become after the bosses of floors 16 and 21.
MonsterStats Apply(int monsterId, const MonsterStats& stats, bool killed16, bool killed21);

} // namespace BossUpgrades
