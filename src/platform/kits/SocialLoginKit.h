#pragma once

#include "platform/base/SingletonTemplate.h"
#include "platform/kits/LocalAccount.h"

#include <map>

enum class SocialPlatform { QQ, WeChat, Apple };

/// Stands in for the social platforms' login kits, each with a LocalAccount.
class SocialLoginKit : public SingletonTemplate<SocialLoginKit> {
public:
    using Values = std::map<std::string, std::string>;

    struct Result {
        LocalAccount::State state = LocalAccount::State::Fail;
        SocialPlatform platform = SocialPlatform::QQ;
        /// The profile ("nickname"), or after a failure its "msg".
        Values values;
        /// "userID", "unionID", "token" and "code".
        Values authorisation;
        /// A failure for want of a disk that takes writes.
        bool unwritable = false;
    };

    static std::string NameOf(SocialPlatform platform);

    /// Until then every platform but Apple refuses to authorise.
    void AgreeToPrivacyTerms() { agreed_ = true; }
    /// Calls back once, in a later frame.
    void Authorise(SocialPlatform platform, const Callback<Result>& onResult) const;
    void CancelAuthorisation(SocialPlatform platform) const;

private:
    bool agreed_ = false;
};
