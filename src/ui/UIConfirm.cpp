/*
 * Runs one of two stored callbacks on a click and then closes the box unless autoClose is off.
 * Alert builds on Confirm, with no cancel callback and the cancel button hidden.
 */
#include "ui/UIConfirm.h"

#include "core/GameDefine.h"

namespace Deepward {

void UIConfirm::Awake(Handle<Node> go) {
    FUIConfirmUI::Awake(go);
    confirmBtn->SetTitle("确认");
    cancelBtn->SetTitle("取消");
    confirmBtn->OnClick().Add(this, [this] { Answer(confirm_callback); });
    cancelBtn->OnClick().Add(this, [this] { Answer(cancel_callback); });
}

void UIConfirm::Confirm(const std::string& content, const Action& onConfirm,
                        const Action& onCancel) {
    contentText->SetText(content);
    confirm_callback = onConfirm;
    cancel_callback = onCancel;
}

void UIConfirm::Alert(const std::string& content, const Action& onConfirm, bool closes) {
    Confirm(content, onConfirm, nullptr);
    autoClose = closes;
    // Centres the only button: on a screen 1280 wide, a button of 200 goes to x = 540.
    confirmBtn->SetX((GameDefine::screenWidth - confirmBtn->Size().x) / 2);
    cancelBtn->SetVisible(false);
}

void UIConfirm::Answer(const Action& callback) {
    callback();
    if (autoClose) {
        RemoveSelf();
    }
}

} // namespace Deepward
