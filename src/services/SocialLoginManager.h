#pragma once

#include "platform/engine/Singleton.h"
#include "platform/kits/SocialLoginKit.h"

/// What a social login gives: the code and, after a success, the account's details by name.
struct SocialUserInfo {
    enum Code { SUCCESS = 0, FAILURE = 1, CANCELLED = 2 };

    Code code = FAILURE;
    SocialLoginKit::Values values;
    /// A failure because the data folder cannot be written.
    bool unwritable = false;

    /// Empty when the key is missing.
    std::string operator[](const std::string& key) const;
};

/// Wraps the social-login kit and Sign in with Apple. It lives on a root node of the start scene
/// and outlives it; the newest one replaces the older.
class SocialLoginManager : public Singleton<SocialLoginManager> {
public:
    /// Authorises first when needed. `callback` is called once, whatever the outcome.
    void AuthGetUserInfo(SocialPlatform platformType, const Callback<SocialUserInfo>& callback);
    void Auth(SocialPlatform platformType);
    void Logout(SocialPlatform platformType) const;
    void SignInWithApple(const Callback<SocialUserInfo>& callback);

protected:
    void Awake() override;

private:
    static void LogOutcome(std::string_view success, const SocialLoginKit::Result& result);
    static SocialUserInfo UserInfoOf(const SocialLoginKit::Result& result);
};
