#include "platform/kits/SocialLoginKit.h"

#include "platform/base/Digest.h"
#include "platform/base/Timers.h"

namespace {

constexpr int TOKEN_BYTES = 16;

SocialLoginKit::Result ResultOf(SocialPlatform platform, const LocalAccount::Outcome& outcome) {
    if (outcome.state != LocalAccount::State::Success) {
        return {.state = outcome.state,
                .platform = platform,
                .values = {{"msg", outcome.error}},
                .unwritable = outcome.unwritable};
    }
    return {outcome.state,
            platform,
            {{"nickname", outcome.profile.nickname}},
            {{"userID", outcome.profile.openId},
             {"unionID", outcome.profile.unionId},
             {"token", Digest::RandomHex(TOKEN_BYTES)},
             {"code", Digest::RandomHex(TOKEN_BYTES)}}};
}

} // namespace

std::string SocialLoginKit::NameOf(SocialPlatform platform) {
    switch (platform) {
    case SocialPlatform::WeChat:
        return "WeChat";
    case SocialPlatform::Apple:
        return "Apple";
    case SocialPlatform::QQ:
        break;
    }
    return "QQ";
}

void SocialLoginKit::Authorise(SocialPlatform platform, const Callback<Result>& onResult) const {
    const auto deliver = [platform, onResult](const LocalAccount::Outcome& outcome) {
        onResult(ResultOf(platform, outcome));
    };
    if (agreed_ || platform == SocialPlatform::Apple) {
        LocalAccount(NameOf(platform)).SignIn({this, deliver});
    } else {
        Timers::CallLater({this, [deliver] { deliver({.error = "the terms are not agreed to"}); }});
    }
}

void SocialLoginKit::CancelAuthorisation(SocialPlatform platform) const {
    LocalAccount(NameOf(platform)).SignOut();
}
