#pragma once

#include "tower/save/SaveInfo.h"

/// How the start menu and the slot list describe a saved game.
namespace SaveLabels {

/// The tower and the mode, such as "晶阁24层 经典模式".
std::string Game(const SaveInfo& save);
std::string Floor(const SaveInfo& save);
/// What a slot is called until the player names it.
std::string Slot(const std::string& file);

} // namespace SaveLabels
