#pragma once

#include <stdexcept>
#include <string>

namespace Server {

/// The "code" of a reply.
enum class ReplyCode {
    Ok = 0,
    Refused = 1,
    BadField = 2,
    BadSignature = 3,
    NotLoggedIn = 4,
    Busy = 5, ///< Nothing wrong with the request: it may come again later.
};

/// Ends a request without changing anything; its text is the "msg" that the player is shown.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const std::string& message, ReplyCode code = ReplyCode::Refused)
        : std::runtime_error(message), code_(code) {}

    static Refusal BadField(const std::string& name) {
        return Refusal("请求参数有误：" + name, ReplyCode::BadField);
    }

    ReplyCode Code() const { return code_; }

private:
    ReplyCode code_;
};

} // namespace Server
