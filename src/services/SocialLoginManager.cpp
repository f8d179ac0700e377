/*
 * Passes logins to the social-login kit and turns its results into SocialUserInfo. AuthGetUserInfo
 * and SignInWithApple hand the outcome to the caller's callback, while Auth only logs it. Results
 * of the first go through UserInfoOf, which picks the code and, for QQ, has QQRecord rename the
 * kit's values; Apple's are built in place under the same kind of names. A missing value reads as
 * empty text throughout.
 */
#include "services/SocialLoginManager.h"

#include "platform/base/Log.h"
#include "platform/engine/Stage.h"

namespace {

using State = LocalAccount::State;

// Checks first because `at` throws on a missing key, and a kit may leave out any detail.
std::string ValueOf(const SocialLoginKit::Values& values, const std::string& key) {
    return values.contains(key) ? values.at(key) : "";
}

const char* NameOf(State state) {
    if (state == State::Success) {
        return "Success";
    }
    return state == State::Cancel ? "Cancel" : "Fail";
}

// Joins the kit's two maps into one: the ids and the token come from the authorisation, the rest
// from the account's values. The kit's "userID" becomes "openID" and its "nickname" becomes
// "userName".
SocialLoginKit::Values QQRecord(const SocialLoginKit::Result& result) {
    SocialLoginKit::Values record{{"unionID", ValueOf(result.authorisation, "unionID")},
                                  {"openID", ValueOf(result.authorisation, "userID")},
                                  {"token", ValueOf(result.authorisation, "token")},
                                  {"userIcon", ValueOf(result.values, "figureurl_qq")},
                                  {"userName", ValueOf(result.values, "nickname")}};
    // These keep their names. Together with the five above the record has eleven keys after every
    // success, empty where the kit gave nothing.
    for (const char* key : {"province", "city", "gender_type", "year", "vip", "level"}) {
        record[key] = ValueOf(result.values, key);
    }
    return record;
}

} // namespace

std::string SocialUserInfo::operator[](const std::string& key) const {
    return ValueOf(values, key);
}

void SocialLoginManager::Awake() {
    // Removes the others rather than itself, so the manager that woke last is the one that stays.
    // The whole node goes, with whatever else is on it.
    for (const auto& other : Stage::World().GetComponentsInChildren<SocialLoginManager>()) {
        if (other.Get() != this) {
            other->GetNode().Destroy();
        }
    }
    GetNode().KeepAcrossScenes();
}

void SocialLoginManager::AuthGetUserInfo(SocialPlatform platformType,
                                         const Callback<SocialUserInfo>& callback) {
    Log::Info("[SocialLoginManager] AuthGetUserInfo start");
    SocialLoginKit::Instance().Authorise(
        platformType, {this, [callback](const SocialLoginKit::Result& result) {
                           Log::Info("[SocialLoginManager] {}", NameOf(result.state));
                           LogOutcome("Get userInfo success", result);
                           callback(UserInfoOf(result));
                       }});
    // Marks only that the request was handed to the kit, not that the player has finished logging
    // in.
    Log::Info("[SocialLoginManager] AuthGetUserInfo end");
}

void SocialLoginManager::Auth(SocialPlatform platformType) {
    SocialLoginKit::Instance().Authorise(platformType,
                                         {this, [](const SocialLoginKit::Result& result) {
                                              LogOutcome("authorize success", result);
                                          }});
}

void SocialLoginManager::Logout(SocialPlatform platformType) const {
    Log::Info("[SocialLoginManager] Logout start");
    SocialLoginKit::Instance().CancelAuthorisation(platformType);
    Log::Info("[SocialLoginManager] Logout end");
}

void SocialLoginManager::SignInWithApple(const Callback<SocialUserInfo>& callback) {
    const auto onResult = [callback](const SocialLoginKit::Result& result) {
        // A cancelled Apple login is reported as FAILURE too, unlike in UserInfoOf, which tells
        // the two apart. The values stay empty, and `unwritable` is passed on so that the caller
        // can explain the failure.
        if (result.state != State::Success) {
            Log::Warning("[SocialLoginManager] Sign in with Apple failed: {}",
                         ValueOf(result.values, "msg"));
            callback({.code = SocialUserInfo::FAILURE, .unwritable = result.unwritable});
            return;
        }
        // The user id is this stand-in's only credential, so only the name is logged.
        Log::Info("[SocialLoginManager] Signed in with Apple: {}",
                  ValueOf(result.values, "nickname"));
        // "unionID" and "userIcon" are given as empty text, so the record has the keys that a QQ
        // login's has for them.
        callback({SocialUserInfo::SUCCESS,
                  {{"unionID", ""},
                   {"openID", ValueOf(result.authorisation, "userID")},
                   {"authorizationCode", ValueOf(result.authorisation, "code")},
                   {"identityToken", ValueOf(result.authorisation, "token")},
                   {"userIcon", ""},
                   {"userName", ValueOf(result.values, "nickname")}}});
    };
    SocialLoginKit::Instance().Authorise(SocialPlatform::Apple, {this, onResult});
}

void SocialLoginManager::LogOutcome(std::string_view success,
                                    const SocialLoginKit::Result& result) {
    switch (result.state) {
    case State::Success:
        Log::Info("{} !Platform :{}", success, SocialLoginKit::NameOf(result.platform));
        break;
    case State::Fail:
        Log::Warning("fail! throwable stack = {}; error msg = {}", ValueOf(result.values, "stack"),
                     ValueOf(result.values, "msg"));
        break;
    case State::Cancel:
        Log::Info("cancel !");
        break;
    }
}

SocialUserInfo SocialLoginManager::UserInfoOf(const SocialLoginKit::Result& result) {
    if (result.state != State::Success) {
        return {.code = result.state == State::Cancel ? SocialUserInfo::CANCELLED
                                                      : SocialUserInfo::FAILURE,
                .unwritable = result.unwritable};
    }
    // Only QQ fills in the values. Any other platform that succeeds here gives SUCCESS with an
    // empty map, so a caller must not take the code as proof that there is an "openID".
    const bool isQQ = result.platform == SocialPlatform::QQ;
    return {SocialUserInfo::SUCCESS, isQQ ? QQRecord(result) : SocialLoginKit::Values()};
}
