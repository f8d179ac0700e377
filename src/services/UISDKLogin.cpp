/*
 * Shows the login held in GlobalData and starts every change to it. The login paths turn their
 * results into a PlatformLogin and meet in LogIn, whose answer from SelfSDK comes back to
 * RefreshLoginStatus. Logout and deletion end there too, so that method is where buttons and text
 * are brought in line with the stored state. Awake gathers the widgets that Start wires up, and
 * the first refresh follows after a short delay.
 */
#include "services/UISDKLogin.h"

#include "platform/base/Log.h"
#include "platform/storage/SaveData.h"
#include "platform/ui/Label.h"
#include "services/DataFolder.h"
#include "services/GlobalData.h"
#include "services/LoginStore.h"
#include "services/SDKAdapter.h"
#include "services/SelfSDK.h"
#include "services/SocialLoginManager.h"
#include "services/StatSDK.h"
#include "services/UIManager.h"

#include <nlohmann/json.hpp>

namespace {

/// Gives the start menu time to restore the stored login.
constexpr float FIRST_REFRESH_SECONDS = 0.1F;
constexpr const char* LOGIN_FAILED = "登录失败";
constexpr const char* LOGOUT_UNSTORED = "退出登录失败，请清理存储空间后重试";
constexpr const char* LOGIN_ADVICE = "如果登录异常，可以点击右侧的退出按钮后，尝试再次登录";

} // namespace

void UISDKLogin::Awake() {
    LoginText = Get<Label>("LoginText");
    LoginButtons = Get("LoginButtons");
    QQLoginButton = LoginButtons->Get("QQLoginButton");
    AccountManageButton = LoginButtons->Get("AccountManageButton");
    AccountPanelButton = Get("AccountPanelButton");
    AccountManage = Get("AccountManage");
    // The account window moves up beside this node, so from here on it is reached through its
    // handle.
    GetNode().Parent()->AddChild(*AccountManage);
    LoginText->SetText("");
    // Buttons and text stay blank until the first refresh, so no wrong login state flashes up.
    HideLoginButtons();
}

void UISDKLogin::Start() {
    QQLoginButton->OnClick().Add(this, &UISDKLogin::OnQQLoginClick);
    Get("TaptapLoginButton").OnClick().Add(this, &UISDKLogin::OnTaptapLoginClick);
    AccountManageButton->OnClick().Add(this, &UISDKLogin::OnAccountManageClick);
    AccountPanelButton->OnClick().Add(this, [this] { AccountManage->SetActive(true); });
    AccountManage->Get("closeBtn").OnClick().Add(this, [this] { AccountManage->SetActive(false); });
    AccountManage->Get("LogoutButton").OnClick().Add(this, &UISDKLogin::OnLogoutClick);
    AccountManage->Get("DeleteAccountButton")
        .OnClick()
        .Add(this, &UISDKLogin::OnDeleteAccountClick);
    Invoke({this, [this] { RefreshLoginStatus(""); }}, FIRST_REFRESH_SECONDS);
}

void UISDKLogin::HideLoginButtons() {
    for (const Handle<Node>& button : LoginButtons->Children()) {
        button->SetActive(false);
    }
}

// Switches off the whole row and then turns on the two buttons it wants, so any other button in
// that row stays hidden. The button for the account window depends on the uid alone, even when
// `content` replaces the text.
void UISDKLogin::RefreshLoginStatus(const std::string& content) {
    const GlobalData& data = GlobalData::Instance();
    HideLoginButtons();
    QQLoginButton->SetActive(true);
    AccountManageButton->SetActive(true);
    AccountPanelButton->SetActive(data.uid != 0);

    if (!content.empty()) {
        LoginText->SetText(content);
    } else if (data.uid != 0) {
        // An Apple login may come without a name. The substitute is shown and also goes into the
        // profile, while loginName itself stays empty.
        const bool isNamelessApple = data.loginName.empty() && data.platform == "Apple";
        const std::string name = isNamelessApple ? "苹果账号" : data.loginName;
        LoginText->SetText("你已经使用[" + name + "]登录");
        // Runs on each refresh that shows a logged-in player, not just after a new login.
        StatSDK::Instance().SetProfile(std::to_string(data.uid), data.openid, name, data.platform);
    } else {
        LoginText->SetText("你还没有登录，请点击下方按钮登录");
    }
}

void UISDKLogin::OnQQLoginClick() {
    SocialLoginKit::Instance().AgreeToPrivacyTerms();
    SocialLoginManager::Instance()->AuthGetUserInfo(SocialPlatform::QQ,
                                                    {this, &UISDKLogin::QQLoginCallback});
}

void UISDKLogin::QQLoginCallback(const SocialUserInfo& data) {
    Log::Info("[QQLoginCallback] Code: {}", static_cast<int>(data.code));
    if (data.code == SocialUserInfo::SUCCESS) {
        LogIn({"QQ", data["openID"], data["unionID"], data["userName"], data["userIcon"]});
    } else {
        LoginText->SetText(LOGIN_FAILED);
        // Logging out and in again cannot help a disk that takes no writes.
        UIManager::Instance()->Alert(data.unwritable ? DataFolder::UNWRITABLE : LOGIN_ADVICE);
    }
}

void UISDKLogin::OnTaptapLoginClick() {
    SDKAdapter::Instance().Login({this, &UISDKLogin::StoreLoginCallback});
}

void UISDKLogin::StoreLoginCallback(const SDKAdapterLogin& result) {
    if (result.success) {
        LogIn({result.platform, result.openid, result.unionid, result.nickname, result.avatar});
    } else {
        // An empty retMsg makes this show the login state instead of an error.
        RefreshLoginStatus(result.retMsg);
        UIManager::Instance()->Alert(LOGIN_ADVICE);
    }
}

void UISDKLogin::AppleLoginCallback(const SocialUserInfo& data,
                                    const Callback<std::string>& callback) {
    Log::Info("[AppleLoginCallback] Code: {}", static_cast<int>(data.code));
    if (data.code != SocialUserInfo::SUCCESS) {
        // A full or locked disk gets its own message here; unlike the QQ path, no alert opens.
        LoginText->SetText(data.unwritable ? DataFolder::UNWRITABLE : LOGIN_FAILED);
    } else if (callback) {
        // The caller wants the code for its own purpose, so the current login stays untouched.
        callback(data["authorizationCode"]);
    } else {
        // Apple's two extra proofs travel as JSON text in the last field, which the other
        // platforms leave out.
        const Json extra{{"authorizationCode", data["authorizationCode"]},
                         {"identityToken", data["identityToken"]}};
        LogIn({"Apple", data["openID"], data["unionID"], data["userName"], data["userIcon"],
               extra.dump()});
    }
}

void UISDKLogin::LogIn(const PlatformLogin& login) {
    // SelfSDK reports through the refresh: an empty text shows the new state, any other text is
    // displayed as it is.
    Runekeep::SelfSDK::Instance().Login(login, {this, &UISDKLogin::RefreshLoginStatus});
}

void UISDKLogin::OnLogoutClick() {
    // The account manage button leads here as well, when the window may already be closed.
    AccountManage->SetActive(false);
    GlobalData& data = GlobalData::Instance();
    try {
        LoginStore::ChangeLogin([&data] { data.ClearLogin(); });
    } catch (const SaveError& error) {
        // The file still holds the login and the next start would resume it, so the player
        // stays logged in and is told why.
        Log::Warning("[UISDKLogin] The logout could not be stored: {}", error.what());
        RefreshLoginStatus("");
        UIManager::Instance()->Alert(LOGOUT_UNSTORED);
        return;
    }
    // Comes after the stored logout, so a failed write, which returns above, leaves the QQ session
    // alone too.
    if (data.platform == "QQ") {
        Log::Guard("UISDKLogin",
                   [] { SocialLoginManager::Instance()->Logout(SocialPlatform::QQ); });
    }
    RefreshLoginStatus("");
}

void UISDKLogin::OnDeleteAccountClick() {
    // First of up to two questions. This overload passes no cancel callback, so declining changes
    // nothing.
    UIManager::Instance()->Confirm(
        "注销账号，会清空账号所有相关（包含魔晶），不可找回，确认要注销账号吗？",
        {this, &UISDKLogin::ConfirmLossOfGems});
}

void UISDKLogin::ConfirmLossOfGems() {
    const int gems = GlobalData::Instance().GEM;
    // With 0 gems the account is deleted right after the first question; with 30, a second one
    // names the 30 that would be lost.
    if (gems <= 0) {
        DeleteAccount();
        return;
    }
    UIManager::Instance()->Confirm(fmt::format("账号中还有{}魔晶未使用，确认要注销账号吗？", gems),
                                   {this, &UISDKLogin::DeleteAccount});
}

void UISDKLogin::DeleteAccount() {
    const GlobalData& data = GlobalData::Instance();
    // Identifies the account by the platform's own ids, not by the `openid` that the profile uses.
    Runekeep::SelfSDK::Instance().DeleteAccount(data.platform, data.platform_openid,
                                                data.platform_unionid, "",
                                                {this, &UISDKLogin::OnAccountDeleted});
}

void UISDKLogin::OnAccountDeleted() {
    AccountManage->SetActive(false);
    // Nothing is cleared here: the panel shows a logged-out player only if the uid in GlobalData
    // is already 0 by now.
    RefreshLoginStatus("");
    UIManager::Instance()->ShowTips("注销账号成功");
}
