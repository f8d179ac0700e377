/*
 * Turns the results of the store's login kit and age check into the game's own structs. Init
 * starts the login kit with the configured client, and Login then reports through its callback.
 * InitAntiAddiction registers the handler that receives what a later ShowAntiAddiction brings
 * about, with Translate mapping the kit's codes.
 */
#include "services/SDKAdapter.h"

#include "platform/base/Log.h"
#include "platform/kits/AgeCheckKit.h"
#include "platform/kits/StoreLoginKit.h"
#include "services/DataFolder.h"
#include "services/ServiceSettings.h"

namespace {

// Tells a minor that play is open from 20:00 to 21:00 on Fridays, Saturdays, Sundays and public
// holidays.
constexpr const char* NO_PLAY_TIME =
    "你当前为未成年账号。根据国家相关规定，"
    "仅可在周五、周六、周日和法定节假日每日20时至21时向未成年人提供60分钟游戏服务";

std::string MessageOf(const StoreLoginKit::Error& error) {
    if (error.code == StoreLoginKit::UNEXPECTED) {
        Log::Error("[SDKAdapter] ERROR, Login Error:{0}", error.message);
        // The player gets a general text, or the one about the data folder when that was the
        // cause; the kit's own message goes to the log.
        return error.unwritable ? DataFolder::UNWRITABLE : "登录异常";
    }
    Log::Info("[SDKAdapter] ERROR, encounter exception:{0} message:{1}", error.code, error.message);
    if (error.code == StoreLoginKit::CANCELLED) {
        Log::Info("[SDKAdapter] 登录取消");
        return "登录取消";
    }
    return error.message;
}

} // namespace

void SDKAdapter::Init() const {
    Log::Info("[SDKAdapter] Init");
    const ServiceSettings& settings = ServiceSettings::Instance();
    StoreLoginKit::Instance().Start(settings.storeClientId, settings.storeClientKey,
                                    settings.storeServerUrl);
}

void SDKAdapter::Login(const Callback<SDKAdapterLogin>& callback) {
    StoreLoginKit& kit = StoreLoginKit::Instance();
    // Asked before the login starts, because a login that succeeds would itself leave a current
    // user.
    const bool isAutoLogin = kit.HasCurrentUser();
    const auto onProfile = [this, callback, isAutoLogin](const LocalAccount::Profile& profile) {
        if (!isAutoLogin) {
            Log::Info("login sucess:{0}", profile.nickname);
        }
        // Set before the callback, so that an age check started from within it already passes the
        // new state on.
        hasLogin = true;
        callback({.success = true,
                  .isAutoLogin = isAutoLogin,
                  .openid = profile.openId,
                  .unionid = profile.unionId,
                  .platform = platform,
                  .nickname = profile.nickname,
                  .avatar = profile.avatar});
    };
    const auto onError = [callback, isAutoLogin](const StoreLoginKit::Error& error) {
        // Success stays false by default, and the account fields stay empty.
        callback({.retMsg = MessageOf(error), .isAutoLogin = isAutoLogin});
    };
    kit.Login({this, onProfile}, {this, onError});
}

void SDKAdapter::Logout() const {
    StoreLoginKit::Instance().Logout();
}

void SDKAdapter::InitAntiAddiction(const Callback<SDKAdapterAntiAddtion>& callback) {
    Log::Info("[SDKAdapter] AntiAddiction Init");
    const auto onResult = [callback](int code, const std::string& title) {
        Log::Info("[SDKAdapter] AntiAddiction, code: {}", code);
        // The age range is read as each result arrives, not when the handler is registered.
        callback(Translate(code, title, AgeCheckKit::Instance().AgeRange()));
    };
    const auto onError = [](const std::string& text) {
        Log::Warning("[SDKAdapter] AntiAddiction, error: {}", text);
    };
    AgeCheckKit::Instance().Start(ServiceSettings::Instance().storeClientId, {this, onResult},
                                  {this, onError});
}

void SDKAdapter::ShowAntiAddiction(const std::string& userIdentifier) const {
    Log::Info("[SDKAdapter] ShowAntiAddiction: {}", userIdentifier);
    AgeCheckKit::Instance().Check(userIdentifier, hasLogin);
}

SDKAdapterAntiAddtion SDKAdapter::Translate(int code, const std::string& title, int ageRange) {
    switch (code) {
    case AgeCheckKit::PASSED:
        return {true, 0, ageRange};
    case AgeCheckKit::NO_TIME_LEFT:
        // Just this result carries a title and a text to show; the others drop the kit's title.
        return {false, 1, ageRange, title, NO_PLAY_TIME};
    case AgeCheckKit::MINOR_MAY_PLAY:
        return {true, 1, ageRange};
    case AgeCheckKit::CLOSED:
        return {false, -1, ageRange};
    default:
        // A code without a case here lets play go on, and -2 tells it apart from a closed check's
        // -1.
        return {true, -2, ageRange};
    }
}
