#pragma once

#include "platform/engine/Component.h"

class Label;
struct PlatformLogin;
struct SDKAdapterLogin;
struct SocialUserInfo;

/// The start menu's account panel: who is logged in, and the buttons to log in, log out and
/// delete the account.
class UISDKLogin : public Component {
public:
    /// Shows `content`, or the state of the login when that is empty.
    void RefreshLoginStatus(const std::string& content);

    void OnQQLoginClick();
    void OnTaptapLoginClick();
    void OnAccountManageClick() { OnLogoutClick(); }
    void OnLogoutClick();
    void OnDeleteAccountClick();

    void QQLoginCallback(const SocialUserInfo& data);
    /// With a `callback`, that gets the authorisation code and nobody is logged in.
    void AppleLoginCallback(const SocialUserInfo& data, const Callback<std::string>& callback);

protected:
    void Awake() override;
    void Start() override;

private:
    void HideLoginButtons();
    void StoreLoginCallback(const SDKAdapterLogin& result);
    void LogIn(const PlatformLogin& login);
    void ConfirmLossOfGems();
    void DeleteAccount();
    void OnAccountDeleted();

    Handle<Label> LoginText;
    Handle<Node> LoginButtons;
    Handle<Node> QQLoginButton;
    Handle<Node> AccountManageButton;
    Handle<Node> AccountManage;
    /// Opens the account panel; shown while logged in.
    Handle<Node> AccountPanelButton;
};
