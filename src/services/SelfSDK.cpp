/*
 * Sends the towers' own requests and turns each reply into a callback, a change to the shared
 * GlobalData, or both. Most methods fill a ServiceForm and hand it to ServiceClient's Call, which
 * deals with refusals and bad replies, so their lambdas see successes only. GetResVersion and
 * Login go to the HTTP layer directly and pass failures on to their callers as text. Login and
 * account deletion both change the stored account first and run InitConfigs afterwards.
 */
#include "services/SelfSDK.h"

#include "platform/base/Device.h"
#include "platform/base/Log.h"
#include "services/DataFolder.h"
#include "services/GlobalData.h"
#include "services/HttpHelper.h"
#include "services/InitConfigs.h"
#include "services/LoginStore.h"
#include "services/ServiceSettings.h"
#include "services/TimeStamps.h"

#include <nlohmann/json.hpp>

namespace Runekeep {
namespace {

constexpr const char* LOGIN_PATH = "/api/app/login";
constexpr const char* LOGIN_UNANSWERED = "登录失败，请重试";

} // namespace

void SelfSDK::GetResVersion(const std::string& resVersion,
                            const Callback<bool, std::string>& callback) const {
    // The fields are put together by hand here instead of by a ServiceForm, so their order is the
    // order of the insertions below.
    Log::Info("GetResVersion, device_id: {}", Device::Id());
    std::vector<HttpField> fields =
        ServiceForm::CommonFields(ServiceSettings::TOWER_APP_ID, Utils::GetTimeStamp());
    // Lands just before the last common field, and "resVersion" then goes behind that field.
    // CommonFields must give at least one field, as end() - 1 of an empty vector is undefined.
    fields.insert(fields.end() - 1, {"device_id", ServiceForm::DeviceId()});
    fields.push_back({"resVersion", resVersion});
    Http::Send(HttpHelper::Post("/api/resVersion", fields), [callback](const HttpResponse& reply) {
        if (reply.IsSuccess()) {
            callback(true, reply.body);
            return;
        }
        // "code: " is logged only for a request that finished. The callback gets the same failure
        // text either way, without that prefix.
        Log::Error("[HTTP] Error, {}{}", reply.IsFinished() ? "code: " : "", reply.FailureText());
        callback(false, reply.FailureText());
    });
}

// The one callback carries both progress and outcome, so a caller must expect it more than once
// for one login.
void SelfSDK::Login(const PlatformLogin& login, const Callback<std::string>& callback) {
    ServiceForm form;
    form.WithDevice().Set("platform", login.platform).Set("extra_info", login.extra_info);
    form.WithPlatformIds(login.platform_openid, login.platform_unionid);
    form.Set("name", login.login_name).Set("icon", login.icon);
    // Called before the request is made, so that the progress text can't arrive after the outcome
    // and replace it.
    callback("登录中..");
    // The lambda copies the login and the callback, both of which came in as references, so the
    // caller's objects may be gone when the reply arrives.
    const auto onReply = [=](const std::string& text) { callback(AcceptLogin(login, text)); };
    const auto onError = [callback](const HttpResponse& response) {
        HttpHelper::ReportFailure(GameFamily::Towers(), LOGIN_PATH, response);
        callback(DataFolder::TextFor(response, LOGIN_UNANSWERED));
    };
    HttpHelper::Request(GameFamily::Towers(), LOGIN_PATH, MethodType::POST, form, {this, onReply},
                        {this, onError});
}

// Turns each way a login can go into text for the callback: an empty reply, a refusal, an
// exception, or "" once the account is stored and InitDone has run through.
std::string SelfSDK::AcceptLogin(const PlatformLogin& login, const std::string& text) {
    if (text.empty()) {
        return LOGIN_UNANSWERED;
    }
    // A missing "uid", or one that isn't a number, throws from at() or get() and ends in the catch
    // below, before ChangeLogin is reached.
    try {
        const Json reply = ServiceReply::Parse(text);
        if (ServiceReply::IsRefusal(reply)) {
            return ServiceReply::Reason(reply);
        }
        // All three are read before any is set, and a login that cannot be stored is undone:
        // half a login is worse than none.
        const std::tuple account(reply.at("uid").get<int>(), reply.at("openid").get<std::string>(),
                                 reply.at("sid").get<std::string>());
        // The ids come from the reply, while the platform fields, name and icon come from the
        // request. The lambda holds references to locals, so it is only good for use during this
        // call.
        LoginStore::ChangeLogin([&login, &account] {
            GlobalData& data = GlobalData::Instance();
            std::tie(data.uid, data.openid, data.sid) = account;
            data.platform = login.platform;
            data.platform_openid = login.platform_openid;
            data.platform_unionid = login.platform_unionid;
            data.loginName = login.login_name;
            data.loginIcon = login.icon;
        });
        // Runs only after the new account is in place; when ChangeLogin throws, this is skipped.
        InitConfigs::Instance().DoInit();
        return "";
    } catch (const std::exception& error) {
        Log::Error("[Login] {}", error.what());
        return DataFolder::TextFor(error, "登录失败，请过会重试");
    }
}

void SelfSDK::DeleteAccount(const std::string& platform, const std::string& platform_openid,
                            const std::string& platform_unionid, const std::string& extra,
                            const Action& callback) const {
    // The account is named by the current login as well as by the platform's ids, so the form has
    // to be filled before the reply handler clears that login.
    ServiceForm form;
    form.WithLogin().WithOpenId().WithDevice().Set("platform", platform).Set("extra", extra);
    form.WithPlatformIds(platform_openid, platform_unionid);
    Call({.path = "/api/app/accountDelete",
          .form = form,
          .busy = true,
          .refusal = Refusal::Alert,
          .emptyReplyAlert = "系统异常，请联系管理员"},
         [callback](const Json&) {
             // The service has forgotten the account, so this run does too. A file that keeps
             // it is dropped at the next start, when the service no longer knows the login; the
             // player, who asked for this, is told of the disk at once.
             GlobalData::Instance().ClearLogin();
             // Follows ClearLogin, so that the save happens with the account already gone from
             // memory.
             DataFolder::GuardLeadingAnswer("SelfSDK", GameFamily::Towers(),
                                            [] { LoginStore::SaveLoginInfo(); });
             InitConfigs::Instance().DoInit();
             callback();
         });
}

void SelfSDK::SyncAchievement(const std::string& json, int appid,
                              const Callback<Json>& callback) const {
    ServiceForm form;
    form.WithLogin().WithOpenId().WithDevice().Set("achievement", json);
    // For 0 no "_appid" is set here; a caller that passes 5 has "_appid" 5 put in the form.
    if (appid != 0) {
        form.Set("_appid", appid);
    }
    // With takesGems the new balance is in GlobalData before the callback runs, so the callback
    // may read it there.
    Call({.path = "/api/achievement/sync",
          .form = form,
          .logName = "SyncAchievement",
          .busy = true,
          .refusal = Refusal::Alert,
          .takesGems = true},
         callback);
}

void SelfSDK::UseCdKey(const std::string& cdkey, const Callback<std::string>& callback) const {
    Call({.path = "/api/store/useCdKey",
          .form = ServiceForm().WithLogin().WithOpenId().WithDevice().Set("cdkey", cdkey),
          .logName = "UseCdKey",
          .busy = true,
          .refusal = Refusal::Alert,
          .takesGems = true},
         [callback](const Json& reply) { callback(ServiceReply::Message(reply)); });
}

void SelfSDK::StoreADFreeGEMCheck(double revenue, const std::string& currency_type,
                                  int network_firm_id, const std::string& network_name) const {
    ServiceForm form;
    form.WithLogin().Set("revenue", revenue).Set("currency_type", currency_type);
    form.Set("network_firm_id", network_firm_id).Set("network_name", network_name);
    // Without the busy flag no loading view opens, and with Refusal::Silent a refusal shows the
    // player nothing: the check goes on behind the game.
    Call({.path = "/api/store/adFreeGEMCheck",
          .form = form,
          .logName = "StoreADFreeGEM",
          .refusal = Refusal::Silent,
          .unprompted = true},
         [](const Json& reply) {
             // When the reply has no "freeGEM", at() throws before either field is changed: an
             // earlier offer stays as it was and no event fires.
             GlobalData& data = GlobalData::Instance();
             data.princessGEMnum = reply.at("freeGEM").get<int>();
             data.princessGEMstatus = true;
             // Fired last, so that listeners find both the amount and the status set.
             GameFamily::Towers().TriggerEvent("OnStoreAdFreeGEM");
         });
}

void SelfSDK::StoreADFreeGEMGet(int GEM_num, const std::string& order_id,
                                const Callback<std::string>& callback) const {
    // The amount is the caller's; princessGEMnum and princessGEMstatus are neither read nor reset
    // here.
    Call({.path = "/api/store/adFreeGEMGet",
          .form = ServiceForm().WithLogin().Set("GEM_num", GEM_num).Set("order_id", order_id),
          .logName = "StoreADFreeGEMGet",
          .busy = true,
          .refusal = Refusal::Alert,
          .takesGems = true},
         [callback](const Json& reply) { callback(ServiceReply::Message(reply)); });
}

} // namespace Runekeep
