#pragma once

#include <string>

/// The addresses and texts that differ from one release to the next: "res/Release.settings".
namespace TowerSettings {

/// Throws when the file has no such setting.
std::string Get(const std::string& name);

} // namespace TowerSettings
