#include "platform/kits/StoreLoginKit.h"

#include "platform/base/Timers.h"

void StoreLoginKit::Start(const std::string& clientId, const std::string& clientKey,
                          const std::string& serverUrl) {
    started_ = !clientId.empty() && !clientKey.empty() && !serverUrl.empty();
}

void StoreLoginKit::Login(const Callback<LocalAccount::Profile>& onProfile,
                          const Callback<Error>& onError) const {
    if (!started_) {
        Timers::CallLater({this, [onError] { onError({NOT_STARTED, "登录服务尚未启动"}); }});
        return;
    }
    account_.SignIn({this, [onProfile, onError](const LocalAccount::Outcome& outcome) {
                         if (outcome.state == LocalAccount::State::Success) {
                             onProfile(outcome.profile);
                         } else if (outcome.state == LocalAccount::State::Cancel) {
                             onError({CANCELLED, "cancelled"});
                         } else {
                             onError({UNEXPECTED, outcome.error, outcome.unwritable});
                         }
                     }});
}
