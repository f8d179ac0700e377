/*
 * Counts its own showing as a statistics event, then offers two ways out: posBtn opens the gem
 * shop before closing this window, negBtn just closes it.
 */
#include "world/windows/UIDragon.h"

#include "city/windows/UIGemShop.h"
#include "services/StatSDK.h"
#include "ui/UIManager.h"

namespace Deepward {

void UIDragon::Awake(Handle<Node> go) {
    FUIDragonUI::Awake(go);
    StatSDK::Instance().Event("DW_need_dragon_show");
    dragonCom->posBtn->OnClick().Add(this, [this] {
        UIManager::Instance().PopupView<UIGemShop>();
        RemoveSelf();
    });
    dragonCom->negBtn->OnClick().Add(this, &FUI::RemoveSelf);
}

} // namespace Deepward
