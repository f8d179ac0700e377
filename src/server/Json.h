#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Server {

using Json = nlohmann::ordered_json;

/// Throws an error that names the file when it cannot be read or is not JSON.
Json ReadJsonFile(const std::string& path);

/// A discarded value when `text` is not JSON or is nested deeper than any request needs.
Json ParseUntrustedJson(const std::string& text);

} // namespace Server
