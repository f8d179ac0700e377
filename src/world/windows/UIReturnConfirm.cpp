/*
 * Fills the window once, on opening, with the question, icon and count of the return scroll. The
 * positive button hands the window itself to ReturnScroll::Use, while the other two buttons just
 * remove it.
 */
#include "world/windows/UIReturnConfirm.h"

#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "config/ItemIds.h"
#include "world/windows/ReturnScroll.h"

namespace Deepward {

void UIReturnConfirm::Awake(Handle<Node> go) {
    FUIReturnConfirmUI::Awake(go);
    const auto& com = *returnConfirmCom;
    com.contentText->SetText(ReturnScroll::Question());
    com.itemCom->itemLoader->SetUrl(DB().ItemDB->GetUrl(ItemIds::RETURN_SCROLL));
    com.itemCom->countText->SetText(ReturnScroll::Count());
    com.posBtn->OnClick().Add(this, [this] { ReturnScroll::Use(*this); });
    com.negBtn->OnClick().Add(this, &FUI::RemoveSelf);
    com.closeBtn->OnClick().Add(this, &FUI::RemoveSelf);
}

} // namespace Deepward
