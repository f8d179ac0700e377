#pragma once

#include "tower/save/SaveInfo.h"

/// The ways into a tower's scene. Both tell the player when they cannot go ahead.
namespace TowerLauncher {

/// Gives up the running game for a new one of game "24" or "50".
void StartNew(const std::string& game, const std::string& mode);
/// Goes on with the game of a slot, or for "" with the running one.
void Continue(const std::string& slot, const SaveInfo& save);

} // namespace TowerLauncher
