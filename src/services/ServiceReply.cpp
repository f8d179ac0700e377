#include "services/ServiceReply.h"

#include "platform/base/Error.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>

namespace ServiceReply {
namespace {

constexpr int MAX_DEPTH = 64;

/// Copying JSON recurses, and reading a huge fraction as an int is undefined.
bool RefuseExcess(int depth, Json::parse_event_t, Json& value) {
    if (depth > MAX_DEPTH ||
        (value.is_number_float() && std::abs(value.get<double>()) >= INT_MAX)) {
        Fail("the service's reply is nested too deeply or holds a number out of range");
    }
    return true;
}

} // namespace

Json ParseObject(const std::string& text) {
    // The parser's own error would quote the text, which may hold a credential.
    Json reply = Json::parse(text, RefuseExcess, /*allow_exceptions=*/false);
    if (!reply.is_object()) {
        Fail("the service's reply is no JSON object");
    }
    return reply;
}

Json Parse(const std::string& text) {
    Json reply = ParseObject(text);
    if (!reply.contains("code") || !reply["code"].is_number_integer()) {
        Fail("the service's reply has no \"code\"");
    }
    return reply;
}

bool IsRefusal(const Json& reply) {
    return reply.at("code") != 0;
}

std::string Message(const Json& reply) {
    return reply.value("msg", "");
}

std::string Reason(const Json& reply) {
    const std::string message = Message(reply);
    return message.empty() ? UNUSABLE : message;
}

} // namespace ServiceReply
