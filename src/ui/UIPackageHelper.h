#pragma once

#include <string>

/// Loads UI packages from the main game's resources.
namespace Deepward::UIPackageHelper {

/// `resPath` is the description's path without its ending, as in "UI/City/City". False, and an
/// error in the log, when it is missing or damaged.
bool AddPackage(const std::string& resPath);

} // namespace Deepward::UIPackageHelper
