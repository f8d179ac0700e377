// The real-name and age-check step of the towers' service client.

#include "platform/base/Log.h"
#include "platform/engine/FrameLoop.h"
#include "platform/storage/Preferences.h"
#include "services/DataFolder.h"
#include "services/GlobalData.h"
#include "services/HttpHelper.h"
#include "services/LoginStore.h"
#include "services/SDKAdapter.h"
#include "services/SelfSDK.h"
#include "services/UIConfirmBox.h"
#include "services/UIIdCardVerify.h"
#include "services/UIManager.h"

#include <nlohmann/json.hpp>

namespace Runekeep {
namespace {

// Preferences key under which 1 means that the store's age check was passed. OnAgeCheckResult
// writes it and InitAntiAddiction reads it; under another key, players who have passed would be
// asked again.
constexpr const char* AGE_CHECK_PASSED = "AntiAddiction";
// Shown when a failed check brings no description of its own.
constexpr const char* AGE_CHECK_NEEDED =
    "根据国家相关规定，游戏用户须通过防沉迷实名认证系统的认证。"
    "该信息仅用于对未成年人游戏时间的限制。游戏不会记录您的信息，请放心填写";

// Chooses between the store's age check and the game's own card form. It is worked out anew at
// each step, so idCardVerifyPlatform must not change between InitAntiAddiction and
// ShowAntiAddiction, or the store would be asked to show a check for which it was given no
// handler.
bool UsesStoreAgeCheck() {
    return GlobalData::Instance().idCardVerifyPlatform == SDKAdapter::platform;
}

} // namespace

void SelfSDK::IdCardVerify(const std::string& name, const std::string& idCard, bool isNew,
                           const Action& successCallback, const Action& forbiddenCallback) {
    ServiceForm form;
    form.WithDevice().Set("idCardName", name).Set("idCard", idCard).Set("isNew", isNew ? 1 : 0);
    // Settled before sending, so that the reply handler needs no case for a missing callback.
    const Action forbidden =
        forbiddenCallback ? forbiddenCallback : Action(Unowned, FrameLoop::Quit);
    // Catches whatever AcceptIdCard throws, also from the callbacks that it runs, and shows it as
    // a tip.
    const auto onReply = [successCallback, forbidden](const std::string& text) {
        try {
            AcceptIdCard(text, successCallback, forbidden);
        } catch (const std::exception& error) {
            Log::Error("[idCard] {}", error.what());
            GameFamily::Towers().ShowTips(DataFolder::TextFor(error, "实名验证失败，请过会重试"));
        }
    };
    HttpHelper::Request(GameFamily::Towers(), "/api/idcard/verify", MethodType::POST, form,
                        {this, onReply});
}

void SelfSDK::AcceptIdCard(const std::string& text, const Action& successCallback,
                           const Action& forbiddenCallback) {
    if (text.empty()) {
        GameFamily::Towers().Alert("实名验证失败，请重试");
        return;
    }
    const Json reply = ServiceReply::Parse(text);
    if (ServiceReply::IsRefusal(reply)) {
        GameFamily::Towers().Alert(ServiceReply::Reason(reply));
        return;
    }
    GlobalData& data = GlobalData::Instance();
    // The card is taken from the reply, not from what was sent. Both values are read first, so a
    // missing one throws before anything changes.
    const std::pair card(reply.at("idCard").get<std::string>(),
                         reply.at("name").get<std::string>());
    // A card that cannot be stored counts as not verified, as it will at the next start.
    LoginStore::ChangeLogin([&data, &card] { std::tie(data.idCard, data.idCardName) = card; });
    // Set only after ChangeLogin has returned; if that throws, the flag keeps its old value.
    data.idCardVerified = true;
    // A reply without "canPlay" lets the player in.
    if (reply.value("canPlay", true)) {
        successCallback();
    } else {
        UIManager::Instance()->Alert(reply.value("disableMsg", ""), forbiddenCallback);
    }
}

// Must come before ShowAntiAddiction, which uses the callbacks kept here. False has two meanings:
// no check is wanted, and then no callback runs, or the store's check was passed earlier, and then
// successCallback has already run.
bool SelfSDK::InitAntiAddiction(const Action& openCallback, const Action& closeCallback,
                                const Action& successCallback) {
    if (!GlobalData::Instance().idCardVerify) {
        return false;
    }
    if (UsesStoreAgeCheck() && Preferences::GetInt(AGE_CHECK_PASSED) == 1) {
        successCallback();
        return false;
    }
    // Kept before the store is given OnAgeCheckResult, which relies on them.
    antiAddictionOpenCallback = openCallback;
    antiAddictionCloseCallback = closeCallback;
    antiAddictionSuccessCallback = successCallback;
    if (UsesStoreAgeCheck()) {
        SDKAdapter::Instance().InitAntiAddiction({this, &SelfSDK::OnAgeCheckResult});
    }
    return true;
}

void SelfSDK::ShowAntiAddiction(const std::string& userIdentifier) {
    const GlobalData& data = GlobalData::Instance();
    if (!data.idCardVerify || data.idCardVerified) {
        return;
    }
    if (UsesStoreAgeCheck()) {
        // An empty identifier means the one from the last call, as when the alert in
        // OnAgeCheckResult asks for another try.
        if (!userIdentifier.empty()) {
            antiAddictionUserIdentifier = userIdentifier;
        }
        SDKAdapter::Instance().ShowAntiAddiction(antiAddictionUserIdentifier);
        antiAddictionOpenCallback();
    } else if (data.idCardName.empty() || data.idCard.empty()) {
        ShowIdCardVerifyUI();
    } else {
        // A stored card is checked again without a form. Only if the player is forbidden does the
        // form open, and until then none of the three kept callbacks runs.
        IdCardVerify(data.idCardName, data.idCard, false, nullptr,
                     {this, &SelfSDK::ShowIdCardVerifyUI});
    }
}

// The step ends through the form's close callback, which leads to OnRealNameStepPassed.
void SelfSDK::ShowIdCardVerifyUI() {
    UIManager::Instance()
        ->Open<UIIdCardVerify>("Prefabs/UI/IdCardVerify")
        .SetCloseCallback({this, &SelfSDK::OnRealNameStepPassed});
    antiAddictionOpenCallback();
}

void SelfSDK::OnAgeCheckResult(const SDKAdapterAntiAddtion& result) {
    // Stricter than the test for going on below: a success with retCode 1 lets the player on now
    // but isn't remembered, so the check comes again at the next start.
    if (result.success && result.retCode == 0) {
        // The menu is hidden until this step ends, which a full disk must not prevent.
        DataFolder::GuardAnswer("idCard", GameFamily::Towers(),
                                [] { Preferences::SetInt(AGE_CHECK_PASSED, 1); });
    }
    // A negative code isn't recorded with the service; a failure with code 3 is, and then brings
    // the alert as well.
    if (result.retCode >= 0) {
        ServiceForm form;
        form.WithDevice().Set("antiAdditionPlatform", SDKAdapter::platform);
        form.Set("antiAdditionOpenId",
                 SDKAdapter::Instance().hasLogin ? antiAddictionUserIdentifier : "");
        form.Set("ageRange", result.ageRange);
        Report("/api/idcard/verifyRecord", form, "[idCard] idCardVerifyRecord: ");
    }
    if (result.success) {
        OnRealNameStepPassed();
        return;
    }
    UIConfirmBox& alert = UIManager::Instance()->Alert(
        result.retDesc.empty() ? AGE_CHECK_NEEDED : result.retDesc, nullptr, false);
    // The empty identifier makes the new try use the one already kept. The alert is closed last,
    // as the lambda works on it by reference.
    alert.okCallback = {&alert, [&alert] {
                            Instance().ShowAntiAddiction("");
                            alert.Close(true);
                        }};
}

// The store's check and the card form both end here, with the close callback ahead of the success
// callback.
void SelfSDK::OnRealNameStepPassed() {
    antiAddictionCloseCallback();
    antiAddictionSuccessCallback();
}

} // namespace Runekeep
