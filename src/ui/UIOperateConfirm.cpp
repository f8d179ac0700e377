/*
 * Passes its mask and body to Connect after the base Awake.
 */
#include "ui/UIOperateConfirm.h"

namespace Deepward {

void UIOperateConfirm::Awake(Handle<Node> go) {
    FUIOperateConfirmUI::Awake(go);
    Connect(*this, *mask, *confirmCom);
}

} // namespace Deepward
