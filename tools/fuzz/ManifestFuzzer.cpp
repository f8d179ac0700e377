// Reads the input as a package manifest. One that is accepted must name nothing outside the cache.

#include "fuzz/FuzzTarget.h"
#include "platform/base/Error.h"
#include "platform/package/Manifest.h"

#include <filesystem>

namespace {

void RequireInside(const std::string& name) {
    const std::string path = (std::filesystem::path("/cache") / name).lexically_normal();
    if (!path.starts_with("/cache/") || name.find('\0') != std::string::npos) {
        Fail("\"{}\" leads out of the cache", name);
    }
}

} // namespace

static void Fuzz(std::string_view input) {
    try {
        for (const auto& [location, file] : Manifest::Parse(std::string(input)).files) {
            RequireInside(location);
            RequireInside(file.sha256);
        }
    } catch (const PackageError&) {
        // Harmless: the one way in which a manifest may fail.
    }
}
