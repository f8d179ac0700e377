/*
 * Lets a step go ahead only after the player has typed the shown phrase. Set must supply the
 * phrase and the callback before Check, which the button and the submit key share, can accept
 * anything.
 */
#include "ui/UIInputConfirm.h"

#include "core/MsgManager.h"

namespace Deepward {

void UIInputConfirm::Awake(Handle<Node> go) {
    FUIInputConfirmUI::Awake(go);
    inputConfirmCom->posBtn->OnClick().Add(this, &UIInputConfirm::Check);
    inputConfirmCom->inputText->onSubmit.Add(this, &UIInputConfirm::Check);
    inputConfirmCom->negBtn->OnClick().Add(this, &FUI::RemoveSelf);
    inputConfirmCom->closeBtn->OnClick().Add(this, &FUI::RemoveSelf);
}

void UIInputConfirm::Set(const std::string& phrase, const std::string& tip,
                         const Action& successCallback) {
    password = phrase;
    callback = successCallback;
    Label& introText = *inputConfirmCom->introText;
    introText.SetVar("password", phrase);
    // The line break travels with the tip, so without a tip no empty line is added.
    if (!tip.empty()) {
        introText.SetVar("tip", "\n" + tip);
    }
    introText.FlushVars();
}

void UIInputConfirm::Check() {
    // The comparison is exact: case and surrounding blanks count.
    if (inputConfirmCom->inputText->Text() != password) {
        MsgManager::Instance().PopupTextTip("输入有误！请重新输入");
        return;
    }
    RemoveSelf();
    callback();
}

} // namespace Deepward
