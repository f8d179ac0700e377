#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

/// A manifest, or a file of the package, is missing or damaged.
class PackageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One file of a package version.
struct PackageFile {
    std::string location;
    std::int64_t size = 0;
    std::string sha256;

    bool Matches(std::string_view bytes) const;
};

/// What one version of the package holds, as the content build writes it.
struct Manifest {
    static constexpr const char* FILE_NAME = "manifest.json";

    /// Throws PackageError for anything malformed, and for a location that leaves its folder.
    static Manifest Parse(std::string text);

    std::string version;
    /// Unix time of the build: versions are digests, so this is what orders them.
    std::int64_t built = 0;
    /// How an address can begin ("res/"), and the location it stands for ("Assets/Res/").
    std::map<std::string, std::string, std::less<>> roots;
    std::map<std::string, PackageFile, std::less<>> files;
    std::string text;
};
