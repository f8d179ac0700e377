/*
 * Prefills the field with the login name and requests the submitted name at price 0.
 */
#include "ui/UIRename.h"

#include "services/GlobalData.h"

namespace Deepward {

void UIRename::Awake(Handle<Node> go) {
    RoleNameDialog::Awake(go);
    renameCom->nameText->SetText(GlobalData::Instance().loginName);
}

void UIRename::Submit(const std::string& name) {
    RequestName(name, 0);
}

} // namespace Deepward
