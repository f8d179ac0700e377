#pragma once

#include "platform/engine/MonoSingletonTemplate.h"
#include "services/ServiceClient.h"

struct SDKAdapterAntiAddtion;

/// An account on a login platform, as the game service wants it named.
struct PlatformLogin {
    std::string platform;
    std::string platform_openid;
    std::string platform_unionid;
    std::string login_name;
    std::string icon;
    std::string extra_info;
};

namespace Runekeep {

/// The game service's client for the start menu and the two towers. The store's operations and
/// the video reports come from ServiceClient.
class SelfSDK : public MonoSingletonTemplate<SelfSDK>, public ServiceClient {
public:
    SelfSDK() : ServiceClient(GameFamily::Towers()) {}

    /// Unsigned. Calls back with true and the reply, or with false and what went wrong.
    void GetResVersion(const std::string& resVersion,
                       const Callback<bool, std::string>& callback) const;

    /// Calls back with a progress text at once, then with "" on success or with a message.
    void Login(const PlatformLogin& login, const Callback<std::string>& callback);
    void DeleteAccount(const std::string& platform, const std::string& platform_openid,
                       const std::string& platform_unionid, const std::string& extra,
                       const Action& callback) const;

    /// `appid` names the tower; 0 is this client's own. Calls back with the whole reply.
    void SyncAchievement(const std::string& json, int appid, const Callback<Json>& callback) const;
    /// Calls back with the service's message.
    void UseCdKey(const std::string& cdkey, const Callback<std::string>& callback) const;
    /// Asks what the loaded video is worth; fires "OnStoreAdFreeGEM" when there is an offer.
    void StoreADFreeGEMCheck(double revenue, const std::string& currency_type, int network_firm_id,
                             const std::string& network_name) const;
    /// Calls back with the service's message.
    void StoreADFreeGEMGet(int GEM_num, const std::string& order_id,
                           const Callback<std::string>& callback) const;

    /// A player who may not play is told why; then `forbiddenCallback` runs or, without one, the
    /// application quits.
    void IdCardVerify(const std::string& name, const std::string& idCard, bool isNew,
                      const Action& successCallback = nullptr,
                      const Action& forbiddenCallback = nullptr);
    /// True when a real-name step is due, which ShowAntiAddiction then shows.
    bool InitAntiAddiction(const Action& openCallback = nullptr,
                           const Action& closeCallback = nullptr,
                           const Action& successCallback = nullptr);
    void ShowAntiAddiction(const std::string& userIdentifier);
    void ShowIdCardVerifyUI();

private:
    /// Gives the text for the login's callback.
    static std::string AcceptLogin(const PlatformLogin& login, const std::string& text);
    /// Throws on an unreadable reply.
    static void AcceptIdCard(const std::string& text, const Action& successCallback,
                             const Action& forbiddenCallback);
    void OnAgeCheckResult(const SDKAdapterAntiAddtion& result);
    void OnRealNameStepPassed();

    std::string antiAddictionUserIdentifier;
    Action antiAddictionOpenCallback;
    Action antiAddictionCloseCallback;
    Action antiAddictionSuccessCallback;
};

} // namespace Runekeep
