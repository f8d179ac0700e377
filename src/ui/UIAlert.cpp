/*
 * Connects the panel after the base Awake has bound its widgets.
 */
#include "ui/UIAlert.h"

namespace Deepward {

void UIAlert::Awake(Handle<Node> go) {
    FUIAlertUI::Awake(go);
    Connect(*this, *mask, *alertCom);
    alertCom->closeBtn->OnClick().Add(this, [this] { OnCloseBtnClick(); });
}

} // namespace Deepward
