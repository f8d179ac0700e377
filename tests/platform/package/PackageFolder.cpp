/*
 * Writes the given files into the folder and then a manifest that lists the size and SHA-256 of
 * each, so a file altered later no longer matches its entry.
 */
#include "PackageFolder.h"

#include "platform/base/Digest.h"
#include "platform/base/Files.h"

#include <nlohmann/json.hpp>

PackageFolder::PackageFolder(const std::string& version, int built,
                             const std::map<std::string, std::string>& files) {
    nlohmann::json manifest = {{"format", 1}, {"version", version}, {"built", built}};
    manifest["roots"]["res/"] = "Res/";
    // Without files the manifest has no "files" entry, as only this loop creates it.
    for (const auto& [location, bytes] : files) {
        Files::Write(*this / location, bytes);
        manifest["files"][location] = {{"size", bytes.size()}, {"sha256", Digest::Sha256(bytes)}};
    }
    Files::Write(*this / "manifest.json", manifest.dump());
}
