/*
 * Confirms the purchase of one good. SetGoodData has to follow the opening of the window, since
 * the button, the purchase and the grant all work on the copy it stores. The purchase goes to the
 * service, and OnBought grants the good, tells the other windows and refreshes the button. The
 * window stays open afterwards.
 */
#include "city/windows/UIPurchaseSecondary.h"

#include "city/GemCatalogue.h"
#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "config/ItemIds.h"
#include "config/PictureUrl.h"
#include "core/EventManager.h"
#include "core/MsgManager.h"
#include "core/SelfSDK.h"
#include "services/GlobalData.h"
#include "services/StatSDK.h"
#include "ui/UIManager.h"
#include "ui/UINewItem.h"

#include <fmt/format.h>

namespace Deepward {

void UIPurchaseSecondary::Awake(Handle<Node> go) {
    FUIPurchaseSecondaryUI::Awake(go);
    purchaseSecondaryCom->posBtn->OnClick().Add(this, &UIPurchaseSecondary::OnPosBtnClick);
    purchaseSecondaryCom->closeBtn->OnClick().Add(this, &FUI::RemoveSelf);
    mask->OnClick().Add(this, &FUI::RemoveSelf);
}

void UIPurchaseSecondary::SetGoodData(const GEM_SHOP_STRUCT& good) {
    data = good;
    auto& content = *purchaseSecondaryCom;
    content.nameText->SetText(good.desc);
    content.priceText->SetText(
        fmt::format("价格：{0}{1}", good.price, DB().ItemDB->GetName(ItemIds::GEM)));
    content.infoText->SetText(good.extra1);
    content.introText->SetText(good.extra2);
    content.itemCom->itemLoader->SetUrl(IconUrl(good.image));
    content.itemCom->countText->SetVisible(false);
    RefreshCom();
    StatSDK::Instance().Event("DW_goods_show_" + std::to_string(good.id));
}

// Runs when the good is set and again after a purchase, so a good that can be had only once turns
// to owned and its button is disabled.
void UIPurchaseSecondary::RefreshCom() {
    const bool purchasable = GemCatalogue::IsPurchasable(data);
    purchaseSecondaryCom->posBtn->SetEnabled(purchasable);
    purchaseSecondaryCom->posBtn->SetTitle(purchasable ? "购买" : "已拥有");
}

void UIPurchaseSecondary::OnPosBtnClick() {
    // Compares with the local balance first, so a purchase that cannot be paid is not sent to the
    // service.
    if (GlobalData::Instance().GEM >= data.price) {
        SelfSDK::Instance().StoreBuy(data.id, {this, &UIPurchaseSecondary::OnBought});
    } else if (std::exchange(lastPurchaseSuccess, false)) {
        MsgManager::Instance().PopupTextTip("购买失败，" + DB().ItemDB->GetName(ItemIds::GEM) +
                                            "不足");
    }
}

void UIPurchaseSecondary::OnBought() {
    // The grant comes before the events and RefreshCom, because they ask IsPurchasable again:
    // UIGemShop redraws its goods on OnGoodPurchaseWithGem and would otherwise still offer this
    // one.
    GemCatalogue::Grant(data);
    ShowContents();
    EventManager::Instance().TriggerEvent(EventEnum::OnGemChange);
    EventManager::Instance().TriggerEvent(EventEnum::OnGoodPurchaseWithGem, data);
    MsgManager::Instance().PopupTextTip("购买成功");
    lastPurchaseSuccess = true;
    RefreshCom();
    StatSDK::Instance().Event("DW_goods_get_" + std::to_string(data.id));
}

void UIPurchaseSecondary::ShowContents() const {
    auto& gained = UIManager::Instance().PopupView<UINewItem>();
    // With two or more entries effectType itself is the list of contents. With one or none, the
    // single gain is built from the image name and effectNum.
    if (data.effectType.size() > 1) {
        gained.SetItem(data.effectType);
    } else {
        gained.SetItem(OrderedMap<std::string, int>{{data.image, data.effectNum}});
    }
}

} // namespace Deepward
