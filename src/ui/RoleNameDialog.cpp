/*
 * Checks a typed name and sends it to the service. The button and the keyboard's submit both lead
 * to OnPosBtnClick, which hands a valid name to the subclass through Submit; RequestName sends it,
 * and OnAccepted closes the dialog.
 */
#include "ui/RoleNameDialog.h"

#include "core/MsgManager.h"
#include "core/SelfSDK.h"
#include "platform/base/Strings.h"

namespace Deepward {

void RoleNameDialog::Awake(Handle<Node> go) {
    FUIRenameUI::Awake(go);
    renameCom->posBtn->OnClick().Add(this, &RoleNameDialog::OnPosBtnClick);
    renameCom->nameText->onSubmit.Add(this, &RoleNameDialog::OnPosBtnClick);
    renameCom->negBtn->OnClick().Add(this, &FUI::RemoveSelf);
}

void RoleNameDialog::OnPosBtnClick() {
    renameCom->nameText->ReleaseKeyboard();
    const std::string name(Strings::Trim(renameCom->nameText->Text()));
    // Tested after trimming, so a name of blanks alone is refused too.
    if (name.empty()) {
        MsgManager::Instance().PopupTextTip("名称不可为空");
    } else {
        Submit(name);
    }
}

void RoleNameDialog::RequestName(const std::string& name, int gem) {
    SelfSDK::Instance().SetRoleName(name, gem, {this, &RoleNameDialog::OnAccepted});
}

void RoleNameDialog::OnAccepted() {
    MsgManager::Instance().PopupTextTip("名称设置成功");
    onNamed();
    RemoveSelf();
}

} // namespace Deepward
