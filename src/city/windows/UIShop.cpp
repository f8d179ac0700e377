/*
 * Connects the market window to ShopManager's goods and leaves the display and the buying to
 * counter_. Awake binds the counter before InitList stocks it, and then listens for goods that
 * arrive or leave and for item changes. Selecting a good goes through SwitchGood, which also puts
 * away the bulk buttons. Closing the window confirms the red dots of all goods.
 */
#include "city/windows/UIShop.h"

#include "city/ShopManager.h"
#include "city/windows/HoldGesture.h"
#include "core/EventManager.h"
#include "core/MsgManager.h"
#include "core/RedDotManager.h"

namespace Deepward {

void UIShop::Awake(Handle<Node> go) {
    FUIShopUI::Awake(go);
    counter_.Bind(*shopCom, {this, &UIShop::OnUnitBtnClick});
    HoldGesture::Once(*shopCom->buyBtn, {this, &UIShop::OnBuyBtnLongPress});
    shopCom->buyBtn->OnClick().Add(this, &UIShop::OnBuyBtnClick);
    shopCom->hundredBtn->OnClick().Add(this, [this] { ComboPurchase(100); });
    shopCom->kiloBtn->OnClick().Add(this, [this] { ComboPurchase(1000); });
    shopCom->tenkiloBtn->OnClick().Add(this, [this] { ComboPurchase(10000); });
    shopCom->closeBtn->OnClick().Add(this, &FUI::RemoveSelf);
    mask->OnClick().Add(this, &FUI::RemoveSelf);
    InitList();

    EventManager& bus = EventManager::Instance();
    bus.AddEventListener(EventEnum::OnGoodSale, this, &UIShop::OnGoodSale);
    bus.AddEventListener(EventEnum::OnGoodDelist, this, &UIShop::OnGoodDelist);
    bus.AddEventListener(EventEnum::OnItemChange, this, &UIShop::OnItemChange);
}

void UIShop::Dispose() {
    RedDotManager::Instance().ConfirmRedDots(RedDotType::Good);
    FUIShopUI::Dispose();
}

void UIShop::InitList() {
    for (const int goodId : ShopManager::Instance().SortedGoods()) {
        AddCom(goodId);
    }
    // Dots come after the cells, since a dot is shown on a cell that must already exist.
    for (const int goodId : RedDotManager::Instance().GetRedDots(RedDotType::Good)) {
        counter_.goods.ShowRedDot(goodId);
    }
    if (counter_.goods.Count() > 0) {
        SwitchGood(counter_.goods.GetIdByIndex(0));
    } else {
        counter_.ShowNothing();
    }
}

void UIShop::AddCom(int goodId) {
    const ShopManager& shop = ShopManager::Instance();
    counter_.Stock(goodId, shop.SortedGoods(), shop.Purchasable(goodId));
}

void UIShop::SwitchGood(int goodId) {
    // Tapping the good that is already selected changes nothing, so open bulk buttons stay open.
    // Another good returns comboCtrl to page 0, and the bulk buttons must be revealed again for it
    // by a long press.
    if (goodId != counter_.SelectedGoodId()) {
        shopCom->comboCtrl->SetSelectedIndex(0);
        counter_.Show(goodId);
    }
}

void UIShop::OnUnitBtnClick(int goodId) {
    counter_.goods.ShowRedDot(goodId, false);
    SwitchGood(goodId);
}

void UIShop::OnBuyBtnClick() {
    counter_.BuyOne();
}

void UIShop::OnBuyBtnLongPress() {
    // A unique good never gets the bulk page from here, so the purchases of 100, 1000 or 10000 are
    // not offered for it.
    if (counter_.IsUnique()) {
        MsgManager::Instance().PopupTextTip("该商品无法连续购买");
    } else {
        shopCom->comboCtrl->SetSelectedIndex(1);
    }
}

void UIShop::ComboPurchase(int num) {
    counter_.Buy(num);
}

void UIShop::OnGoodSale(int goodId) {
    AddCom(goodId);
    counter_.goods.ShowRedDot(goodId);
}

void UIShop::OnGoodDelist(int goodId) {
    counter_.Delist(goodId, ShopManager::Instance().Purchasable(goodId));
}

void UIShop::OnItemChange(int itemId) {
    counter_.OnItemChange(itemId);
}

} // namespace Deepward
