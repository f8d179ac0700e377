#pragma once

#include <string>

/// What a purchase or a gift gives the hero of the running tower. The types are "GOLD", "HP",
/// "ATK", "DEF", and "KEY1" to "KEY3" for the yellow, blue and red key.
namespace HeroReward {

bool IsKnown(const std::string& type);
/// Gives it and says so; nothing happens outside the towers or for an unknown type.
void Give(const std::string& type, int amount);

} // namespace HeroReward
