/*
 * Show fills the field, takes the keyboard and stores the callbacks; each answer then passes
 * through one handler to Close, which gives the keyboard back.
 */
#include "services/UIInputBox.h"

#include "platform/ui/TextInput.h"

void UIInputBox::Awake() {
    contentText = Get<TextInput>("contentText");
    contentText->onSubmit.Add(this, &UIInputBox::OnClickOk);
    Get("okButton").OnClick().Add(this, &UIInputBox::OnClickOk);
    Get("cancelButton").OnClick().Add(this, &UIInputBox::OnClickCancel);
}

void UIInputBox::Show(const std::string& content, const OkCallback& ok_callback,
                      const Action& cancel_callback) {
    PopIn();
    contentText->SetText(content);
    contentText->TakeKeyboard();
    okCallback = ok_callback;
    cancelCallback = cancel_callback;
}

void UIInputBox::OnClickOk() {
    // Submitting the field and pressing the button both lead here, and once the box is closing a
    // second answer is ignored.
    if (!IsClosing()) {
        okCallback(contentText->Text());
        Close();
    }
}

void UIInputBox::OnClickCancel() {
    if (!IsClosing()) {
        cancelCallback();
        Close();
    }
}

void UIInputBox::Close() {
    if (IsAlive()) {
        contentText->ReleaseKeyboard();
        PopOut();
    }
}
