/*
 * Parses a package manifest from JSON and checks its fields before anything relies on them. Parse
 * wraps ParseDocument, which calls ParseFile for each entry, and both missing fields and failed
 * checks come out as PackageError. Matches later compares downloaded or cached bytes with the size
 * and digest read here.
 */
#include "platform/package/Manifest.h"

#include "platform/base/Digest.h"
#include "platform/base/Files.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

constexpr int FORMAT = 1;
constexpr std::size_t SHA256_DIGITS = 64;

void Require(bool condition, const std::string& fault) {
    if (!condition) {
        throw PackageError("bad package manifest: " + fault);
    }
}

std::int64_t Count(const Json& value, const std::string& what) {
    // Negative numbers and fractions fail the first test. A value above the signed 64-bit range,
    // such as 9223372036854775808, turns negative when converted and fails the second.
    Require(value.is_number_unsigned() && value.get<std::int64_t>() >= 0, what + " is no count");
    return value.get<std::int64_t>();
}

// Digests must be in lower case, because Matches compares them as text.
PackageFile ParseFile(const std::string& location, const Json& entry) {
    Require(Files::StaysInside(location), location + " leads out of the package");
    PackageFile file{location, Count(entry.at("size"), "the size of " + location),
                     entry.at("sha256").get<std::string>()};
    // The digest also names the file in the cache.
    Require(file.sha256.size() == SHA256_DIGITS &&
                file.sha256.find_first_not_of("0123456789abcdef") == std::string::npos,
            location + " has no SHA-256");
    return file;
}

Manifest ParseDocument(const Json& document) {
    // Checked first, so that a document of another format is refused for that and not for a
    // missing field.
    Require(document.at("format") == FORMAT, "unknown format");
    Manifest manifest;
    document.at("version").get_to(manifest.version);
    Require(!manifest.version.empty(), "no version");
    manifest.built = Count(document.at("built"), "the build time");
    document.at("roots").get_to(manifest.roots);
    for (const auto& [location, entry] : document.at("files").get_ref<const Json::object_t&>()) {
        manifest.files.emplace(location, ParseFile(location, entry));
    }
    return manifest;
}

} // namespace

bool PackageFile::Matches(std::string_view bytes) const {
    // The size is compared first, which spares hashing bytes of the wrong length.
    return std::ssize(bytes) == size && Digest::Sha256(bytes) == sha256;
}

Manifest Manifest::Parse(std::string text) {
    try {
        Manifest manifest = ParseDocument(Json::parse(text));
        // The text is kept word for word, because activating a version saves it to the cache to be
        // parsed again later.
        manifest.text = std::move(text);
        return manifest;
    } catch (const Json::exception& error) {
        throw PackageError(std::string("bad package manifest: ") + error.what());
    }
}
