#pragma once

#include "platform/base/Callback.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

/// Only declared here: a source that reads a reply includes <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// The envelope of the game service's replies: an object with a "code" and a "msg".
namespace ServiceReply {

/// What the player is told of a reply that explains nothing.
constexpr const char* UNUSABLE = "服务器异常, 请稍后重试";

/// Throws unless the text is a JSON object of sane depth and numbers.
Json ParseObject(const std::string& text);
/// Also throws unless it has an integer "code".
Json Parse(const std::string& text);
bool IsRefusal(const Json& reply);
/// The "msg"; empty when there is none.
std::string Message(const Json& reply);
/// Why the service said no; never empty.
std::string Reason(const Json& reply);

} // namespace ServiceReply
