/*
 * Sends the game's init request and applies the reply to GlobalData. DoInit builds a form from the
 * login and platform ids held there, Receive checks the reply's shape, and ApplyConfigs and
 * ApplyUserInfo then copy the values over before the caller's callback runs. A new ad placement or
 * a lost login is also written to disk, but just for the family whose files this class may write.
 * GetServerTimeStamp is a separate request that sets the server clock from its reply.
 */
#include "services/InitConfigs.h"

#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "services/AdSDKManager.h"
#include "services/DataFolder.h"
#include "services/GlobalData.h"
#include "services/HttpHelper.h"
#include "services/LoginStore.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* INIT_PATH = "/api/app/init";

} // namespace

void ConfigRequest::DoInit(const Callback<Json>& callback) const {
    Log::Info("[InitConfigs] init {}", family_.AppId());
    const GlobalData& data = GlobalData::Instance();
    ServiceForm form;
    form.WithLogin().WithOpenId().WithDevice().Set("platform", data.platform);
    form.WithPlatformIds(data.platform_openid, data.platform_unionid);
    // A reply that cannot be read is only logged: the menu and the games go on without it, and
    // the next start asks again.
    const auto onReply = [request = *this, callback](const std::string& text) {
        // The caller's callback runs inside Receive, so an exception that it throws ends here too.
        try {
            request.Receive(text, callback);
        } catch (const std::exception& error) {
            Log::Error("[InitConfigs] {}", error.what());
        }
    };
    // Binds to the family object and not to this request, so the handler stays valid once the
    // ConfigRequest is gone, as long as the family lives.
    const auto onError = [&family = family_](const HttpResponse& response) {
        HttpHelper::ReportUnprompted(family, INIT_PATH, response);
    };
    HttpHelper::Request(family_, INIT_PATH, MethodType::POST, form, {Unowned, onReply},
                        {Unowned, onError});
}

void ConfigRequest::Receive(const std::string& text, const Callback<Json>& callback) const {
    if (text.empty()) {
        return;
    }
    Log::Info("[initConfigs] {}", text);
    const Json reply = ServiceReply::Parse(text);
    if (ServiceReply::IsRefusal(reply)) {
        return;
    }
    // A reply without "userinfo" counts as an empty object, which ApplyUserInfo takes as not
    // logged in.
    const Json userinfo = reply.value("userinfo", Json::object());
    const Json& configs = reply.at("configs");
    // Both are checked before either is applied, so a reply of the wrong shape leaves GlobalData
    // as it was.
    if (!userinfo.is_object() || !configs.is_object()) {
        Fail("\"userinfo\" and \"configs\" must be objects");
    }
    ApplyConfigs(configs);
    ApplyUserInfo(userinfo);
    callback(configs);
}

void ConfigRequest::ApplyConfigs(const Json& configs) const {
    GlobalData& data = GlobalData::Instance();
    // Without "v" the present value stays.
    data.inReview = configs.value("v", data.inReview);
    if (configs.contains("idCardVerify")) {
        data.idCardVerify = configs["idCardVerify"].get<bool>();
        data.idCardVerifyPlatform = configs.value("idCardVerifyPlatform", "");
    }
    CheckToponAdId(configs.value("toponVideoId", ""));
}

void ConfigRequest::ApplyUserInfo(const Json& userinfo) const {
    GlobalData& data = GlobalData::Instance();
    // A missing gem count becomes 0, whereas missing names keep their present values.
    data.GEM = userinfo.value("GEM", 0);
    data.loginName = userinfo.value("name", data.loginName);
    data.roleName = userinfo.value("rolename", data.roleName);
    // Comes after the names are taken, so a name sent along with a refused login is cleared again.
    if (!userinfo.value("login", false)) {
        data.ClearLogin();
        data.loginName.clear();
        if (WritesFiles()) {
            // A full disk must not cost the menu its notices: the stale login in the file is
            // dropped again at the next start.
            DataFolder::GuardUnprompted("InitConfigs", [] { LoginStore::SaveLoginInfo(); });
        }
    }
}

void ConfigRequest::CheckToponAdId(const std::string& id) const {
    AdSDKManager& ads = AdSDKManager::Instance();
    if (id.empty() || id == ads.AD_VIDEO) {
        return;
    }
    DataFolder::GuardUnprompted("InitConfigs", [&] {
        // Set before Preload and SaveConfig, as SaveConfig writes whatever AD_VIDEO holds at that
        // moment.
        ads.AD_VIDEO = id;
        ads.Preload();
        if (WritesFiles()) {
            LoginStore::SaveConfig();
        }
    });
}

void Runekeep::InitConfigs::GetServerTimeStamp() const {
    HttpHelper::Request(
        GameFamily::Towers(), "/timestamp.php", MethodType::POST, {},
        {Unowned, [](const std::string& text) { GlobalData::Instance().SetServerTimeStamp(text); }},
        {Unowned, [](const HttpResponse& response) {
             Log::Warning("[InitConfigs] No server time: {}", response.FailureText());
         }});
}
