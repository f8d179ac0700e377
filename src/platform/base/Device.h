#pragma once

#include <string>

/// Facts about this installation.
namespace Device {

/// Dotted decimal numbers.
std::string AppVersion();
std::string AppIdentifier();
std::string Model();
/// Random, made on first use and kept in the data folder.
std::string Id();

/// Where saves, preferences and caches live.
const std::string& DataDir();
void SetDataDir(const std::string& folder);
/// The user's XDG data folder for this application.
std::string DefaultDataDir();
/// The folder of the running program; the built content lies beside it.
std::string ProgramDir();

} // namespace Device
