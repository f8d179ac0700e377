#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>

namespace Server {

/// The fields of one request. The readers throw a Refusal for a missing or unfit value.
struct Form {
    static constexpr std::size_t MAX_TEXT_BYTES = 256;

    std::map<std::string, std::string> fields;
    std::map<std::string, std::string> files;

    /// Well-formed UTF-8 of 1 to `maxBytes` bytes.
    const std::string& Text(const std::string& name, std::size_t maxBytes = MAX_TEXT_BYTES) const;
    /// The same, but a missing or empty field reads as "".
    std::string OptionalText(const std::string& name, std::size_t maxBytes = MAX_TEXT_BYTES) const;
    int Int(const std::string& name, int min = 0, int max = std::numeric_limits<int>::max()) const;
    std::int64_t Long(const std::string& name) const;
    const std::string& File(const std::string& name, std::size_t maxBytes) const;

    /// What the field "hash" must hold: the MD5 of the key and of all other text fields, taken in
    /// the byte order of their names.
    std::string Signature(const std::string& appKey) const;
};

} // namespace Server
