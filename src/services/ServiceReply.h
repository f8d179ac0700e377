#pragma once

#include "platform/base/Callback.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

/// Only declared here: a source that reads a reply includes <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// The envelope of the game service's replies: an object with a "code" and a "msg".
namespace ServiceReply {

/// Throws unless the text is a JSON object with an integer "code".
Json Parse(const std::string& text);
bool IsRefusal(const Json& reply);
/// The "msg"; empty when there is none.
std::string Message(const Json& reply);

} // namespace ServiceReply
