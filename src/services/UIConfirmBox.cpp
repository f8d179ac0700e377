/*
 * Runs one popup as an alert or a question. Buttons and keys end in the same two handlers, which
 * run the stored callback and then ask Close to pop the box out. Awake has to come before Alert or
 * Confirm, as both write to the widgets it looks up.
 */
#include "services/UIConfirmBox.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <utility>

namespace {

constexpr float BUTTON_SHIFT = 220;

} // namespace

void UIConfirmBox::Awake() {
    contentText = Get<Label>("contentText");
    okButton = Get<Button>("okButton");
    cancelButton = Get<Button>("cancelButton");
    okButton->OnClick().Add(this, &UIConfirmBox::OnClickOk);
    cancelButton->OnClick().Add(this, &UIConfirmBox::OnClickCancel);
}

void UIConfirmBox::Alert(const std::string& content, const Action& ok_callback, bool auto_close) {
    contentText->SetText(content);
    okCallback = ok_callback;
    autoClose = auto_close;
    PopIn();
}

void UIConfirmBox::Confirm(const std::string& content, const Action& ok_callback,
                           const Action& cancel_callback) {
    // Alert sets the text, the OK callback and the closing rule; the lines below add what makes it
    // a question.
    Alert(content, ok_callback, true);
    type = Type::Confirm;
    cancelCallback = cancel_callback;
    okButton->SetOffset({-BUTTON_SHIFT, 0});
    cancelButton->SetOffset({BUTTON_SHIFT, 0});
    cancelButton->SetActive(true);
}

void UIConfirmBox::Update() {
    // The first Update skips the keys. A popup on top also drops a held key, so releasing it later
    // answers nothing here.
    if (!std::exchange(seenAFrame_, true) || !IsOnTop()) {
        heldKey_.reset();
        return;
    }
    for (const Key key : {Key::Space, Key::Return, Key::Escape}) {
        if (Input::WasKeyPressed(key)) {
            heldKey_ = key;
        } else if (heldKey_ == key && Input::WasKeyReleased(key)) {
            heldKey_.reset();
            Input::ConsumeKey(key);
            OnKeyStroke(key);
        }
    }
}

void UIConfirmBox::OnKeyStroke(Key key) {
    if (key != Key::Escape) {
        OnClickOk();
    } else if (type == Type::Confirm) {
        OnClickCancel();
    }
}

void UIConfirmBox::OnClickOk() {
    if (!IsClosing()) {
        // With autoClose off, Close(false) leaves the box open, and a further OK runs the callback
        // again.
        okCallback();
        Close(false);
    }
}

void UIConfirmBox::OnClickCancel() {
    if (!IsClosing()) {
        cancelCallback();
        Close(false);
    }
}

void UIConfirmBox::Close(bool force) {
    if (IsAlive() && (force || autoClose)) {
        PopOut();
    }
}
