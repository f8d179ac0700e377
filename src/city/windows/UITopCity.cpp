/*
 * Shows the player's coins and gems and opens the gem shop, settings and help. Both money events
 * lead to RefreshMoney, which rereads the two amounts from their separate homes, StoreManager for
 * coins and GlobalData for gems. A click on the group text copies its number to the clipboard.
 */
#include "city/windows/UITopCity.h"

#include "city/StoreManager.h"
#include "city/windows/Open.h"
#include "city/windows/UIGemShop.h"
#include "city/windows/UISetting.h"
#include "config/ItemIds.h"
#include "core/EventManager.h"
#include "core/GameDefine.h"
#include "core/MsgManager.h"
#include "core/NumberTexts.h"
#include "platform/engine/Desktop.h"
#include "services/GlobalData.h"
#include "ui/UIHelp.h"

namespace Deepward {

void UITopCity::Awake(Handle<Node> go) {
    FUITopCityUI::Awake(go);
    const Action openGemShop{this,
                             [] { UIManager::Instance().ShowView<UIGemShop>(LayerEnum::Panel); }};
    coinBtn->OnClick().Add(openGemShop);
    gemBtn->OnClick().Add(openGemShop);
    settingBtn->OnClick().Add(this, [] { UIManager::Instance().PopupView<UISetting>(); });
    helpBtn->OnClick().Add(this, [] { UIManager::Instance().PopupView<UIHelp>(); });

    qqCom->qqText->SetText(GameDefine::QQGroupStr);
    // Without a group text the whole component is hidden, so there is nothing to click and copy.
    qqCom->SetVisible(!GameDefine::QQGroupStr.empty());
    qqCom->self->OnClick().Add(this, &UITopCity::CopyGroupNumber);

    // The listeners report only later changes, so the first amounts are filled in directly.
    RefreshMoney();
    EventManager::Instance().AddEventListener(EventEnum::OnCoinChange, this,
                                              &UITopCity::RefreshMoney);
    EventManager::Instance().AddEventListener(EventEnum::OnGemChange, this,
                                              &UITopCity::RefreshMoney);
}

void UITopCity::RefreshMoney() {
    const int coins = StoreManager::Instance().GetItem(ItemIds::COIN);
    coinBtn->Get<Label>("coinCom/countText").SetText(Utils::SimplifyInt(coins));
    gemBtn->Get<Label>("gemCom/countText").SetText(Utils::SimplifyInt(GlobalData::Instance().GEM));
}

void UITopCity::CopyGroupNumber() {
    std::string number = qqCom->qqText->Text();
    // Keeps only the digits, so a label may surround the number: "Group: 123 456" is copied as
    // "123456".
    std::erase_if(number, [](char c) { return c < '0' || c > '9'; });
    Desktop::SetClipboard(number);
    MsgManager::Instance().PopupTextTip("复制成功");
}

} // namespace Deepward
