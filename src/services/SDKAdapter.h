#pragma once

#include "platform/engine/MonoSingletonTemplate.h"

#include <string>

/// The outcome of a store login.
struct SDKAdapterLogin {
    bool success = false;
    std::string retMsg;
    /// The account was already logged in.
    bool isAutoLogin = false;
    std::string openid;
    std::string unionid;
    std::string platform;
    std::string nickname;
    std::string avatar;
};

/// The outcome of an age check.
struct SDKAdapterAntiAddtion {
    bool success = false;
    /// 0 for an adult, 1 for a minor, negative when the check gave no age.
    int retCode = -99;
    int ageRange = 0;
    std::string retTitle;
    std::string retDesc;
};

/// Wraps the store's login kit and its age check.
class SDKAdapter : public MonoSingletonTemplate<SDKAdapter> {
public:
    static constexpr const char* platform = "taptap";

    /// A store login has succeeded during this run.
    bool hasLogin = false;

    void Init() const;
    /// Calls back once, also on failure.
    void Login(const Callback<SDKAdapterLogin>& callback);
    void Logout() const;

    /// `callback` gets the result of each later check.
    void InitAntiAddiction(const Callback<SDKAdapterAntiAddtion>& callback);
    void ShowAntiAddiction(const std::string& userIdentifier) const;
    static SDKAdapterAntiAddtion Translate(int code, const std::string& title, int ageRange);
};
