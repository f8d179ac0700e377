/*
 * Starts loading the main scene as soon as the view wakes and closes the view shortly after. The
 * login button leads to the same two steps by way of an alert.
 */
#include "ui/UILogin.h"

#include "platform/base/Timers.h"
#include "services/BundleManager.h"
#include "ui/UIManager.h"

namespace Deepward {
namespace {

void LoadMainScene() {
    BundleManager::LoadScene("MainScene", "Scenes");
}

} // namespace

void UILogin::Awake(Handle<Node> go) {
    FUILoginUI::Awake(go);
    LoadMainScene();
    // Closing has to wait: ShowView registers the view only after Awake, and RemoveView ignores
    // one that is not registered.
    Timers::CallLater({this, &UILogin::Close});
    viewNode->loginBtn->OnClick().Set(this, &UILogin::OnLoginClick);
}

void UILogin::OnLoginClick() {
    const Action enter(this, [this] {
        Close();
        LoadMainScene();
    });
    UIManager::Instance().Alert("你的账号是：" + viewNode->usernameInput->input->Text(), enter);
}

void UILogin::Close() {
    RemoveSelf();
}

} // namespace Deepward
