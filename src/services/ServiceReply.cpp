#include "services/ServiceReply.h"

#include "platform/base/Error.h"

#include <nlohmann/json.hpp>

namespace ServiceReply {

Json Parse(const std::string& text) {
    // The parser's own error would quote the text, which may hold a credential.
    Json reply = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!reply.is_object() || !reply.contains("code") || !reply["code"].is_number_integer()) {
        Fail("the service's reply is not an object with a \"code\"");
    }
    return reply;
}

bool IsRefusal(const Json& reply) {
    return reply.at("code").get<int>() != 0;
}

std::string Message(const Json& reply) {
    return reply.value("msg", "");
}

} // namespace ServiceReply
