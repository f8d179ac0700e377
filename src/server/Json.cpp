/*
 * Parses JSON from the service's own files, where a failure throws with the path, and from request
 * text, where it gives a discarded value.
 */
#include "server/Json.h"

#include "platform/base/Files.h"

namespace Server {

Json ReadJsonFile(const std::string& path) {
    try {
        return Json::parse(Files::Read(path));
    } catch (const Json::exception& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

Json ParseUntrustedJson(const std::string& text) {
    constexpr int MAX_DEPTH = 8;
    bool tooDeep = false;
    // Returning false drops only the nested part; the flag discards the whole text.
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > MAX_DEPTH;
        return !tooDeep;
    };
    Json value = Json::parse(text, watchDepth, false);
    return tooDeep ? Json(Json::value_t::discarded) : std::move(value);
}

} // namespace Server
