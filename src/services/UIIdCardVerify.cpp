/*
 * Collects a name and an ID number, checks their length and sends them through SelfSDK. Success
 * saves the login, runs the close callback and pops the form out. Start takes the movement lock
 * that OnDestroy releases.
 */
#include "services/UIIdCardVerify.h"

#include "platform/base/Strings.h"
#include "platform/ui/TextInput.h"
#include "services/LoginStore.h"
#include "services/SelfSDK.h"
#include "services/UIManager.h"

namespace {

constexpr int MIN_NAME_LENGTH = 2;
constexpr int MIN_NUMBER_LENGTH = 11;
constexpr float RESUBMIT_SECONDS = 2;

} // namespace

void UIIdCardVerify::Awake() {
    nameInput = Get<TextInput>("nameInput");
    idCardInput = Get<TextInput>("idCardInput");
    Get("commitButton").OnClick().Add(this, &UIIdCardVerify::OnClickCommit);
}

void UIIdCardVerify::Start() {
    // Without the 24-floor game's movement hook, the form neither takes the lock nor plays its
    // opening animation.
    if (const TowerHooks::Game& tower24 = TowerHooks::Instance().tower24;
        tower24.setPlayerCanMove) {
        lock_.Take(tower24);
        PopIn();
    }
}

void UIIdCardVerify::OnClickCommit() {
    const std::string name(Strings::Trim(nameInput->Text()));
    const std::string number(Strings::Trim(idCardInput->Text()));
    // Both texts are trimmed first, so outer spaces do not count toward the minimum.
    if (Strings::Length(name) < MIN_NAME_LENGTH || Strings::Length(number) < MIN_NUMBER_LENGTH) {
        UIManager::Instance()->ShowTips("请填写正确的名字和身份证信息");
        return;
    }
    if (waiting) {
        return;
    }
    waiting = true;
    // The timer reopens the button after 2 seconds even if no answer came, so a rejected player
    // can try again.
    Invoke({this, &UIIdCardVerify::ClearWaiting}, RESUBMIT_SECONDS);
    Runekeep::SelfSDK::Instance().IdCardVerify(name, number, true,
                                               {this, &UIIdCardVerify::OnVerified});
}

void UIIdCardVerify::OnVerified() {
    LoginStore::SaveLoginInfo();
    UIManager::Instance()->ShowTips("实名验证成功");
    Close();
}

void UIIdCardVerify::Close() {
    closeCallback();
    PopOut();
}
