/*
 * Answers what both asset facades ask of the package, and trims picture paths before a sheet or
 * one of its parts is loaded.
 */
#include "services/BundleManager.h"

#include "platform/package/Assets.h"
#include "platform/package/ResourcePackage.h"

ResourcePackage& PackageAccess::GetPackage() {
    return ResourcePackage::Default();
}

std::string PackageAccess::GetResVersion() {
    return GetPackage().Version();
}

bool PackageAccess::Holds(const std::string& location) {
    return Assets::Exists(location);
}

std::string PackageAccess::WithoutPictureExtension(const std::string& path) {
    constexpr std::string_view EXTENSION = ".png";
    // "a/b.png" becomes "a/b"; the ending must match in case too.
    return path.ends_with(EXTENSION) ? path.substr(0, path.size() - EXTENSION.size()) : path;
}
