#pragma once

#include <string>

/// What the player sees when the main game cannot start.
namespace Deepward::StartUpDialogs {

/// Its only way out is to quit.
void RefuseNewerSave(const std::string& saveVersion, const std::string& appVersion);
/// Offers to send the save that failed to load, with the error, to the game service.
void OfferUpload(const std::string& errorMsg);
/// Leads back to the start menu.
void ReportNoServer();

} // namespace Deepward::StartUpDialogs
