#include "city/windows/UIShop.h"

#include "city/ShopManager.h"
#include "city/StoreManager.h"
#include "city/windows/HoldGesture.h"
#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "config/ShopDBManager.h"
#include "core/EventManager.h"
#include "core/MsgManager.h"
#include "core/RedDotManager.h"

namespace Deepward {

void UIShop::Awake(Handle<Node> go) {
    FUIShopUI::Awake(go);
    price_ = CostSlot(*shopCom->itemCom, *shopCom->itemText);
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
    grid_.Bind(*shopCom->goodList, {this, &UIShop::OnUnitBtnClick});
    for (const int goodId : ShopManager::Instance().SortedGoods()) {
        AddCom(goodId);
        RefreshCom(goodId);
    }
    for (const int goodId : RedDotManager::Instance().GetRedDots(RedDotType::Good)) {
        grid_.ShowRedDot(goodId);
    }
    if (grid_.Count() > 0) {
        SwitchGood(grid_.GetIdByIndex(0));
    } else {
        price_.Hide();
        shopCom->buyBtn->SetVisible(false);
    }
}

void UIShop::AddCom(int goodId) {
    const auto& good = DB().ShopDB->GetRow(goodId);
    grid_.Insert(PlaceOf(goodId, ShopManager::Instance().SortedGoods()), goodId,
                 DB().ItemDB->GetUrl(good.item_id()), good.name());
}

void UIShop::RefreshCom(int goodId) {
    grid_.CellOf(goodId).SetVisible(ShopManager::Instance().Purchasable(goodId));
}

void UIShop::SwitchGood(int goodId) {
    if (goodId == selectedGoodId) {
        return;
    }
    selectedGoodId = goodId;
    const auto& good = DB().ShopDB->GetRow(goodId);
    const auto& item = DB().ItemDB->GetRow(good.item_id());
    grid_.MarkSelected(goodId);
    shopCom->comboCtrl->SetSelectedIndex(0);
    shopCom->nameText->SetText(item.name());
    shopCom->introText->SetText(item.desc());
    shopCom->goodLoader->SetUrl(DB().ItemDB->GetUrl(good.item_id()));
    shopCom->buyBtn->SetVisible(true);
    price_.Show(good.need1(), good.need1_num());
    RefreshCount();
}

void UIShop::RefreshCount() {
    shopCom->countText->SetVar("count", StoreManager::Instance().GetItem(SelectedItemId()))
        .FlushVars();
}

int UIShop::SelectedItemId() const {
    return DB().ShopDB->GetRow(selectedGoodId).item_id();
}

void UIShop::OnUnitBtnClick(int goodId) {
    grid_.ShowRedDot(goodId, false);
    SwitchGood(goodId);
}

void UIShop::OnBuyBtnClick() {
    const int itemId = SelectedItemId();
    if (!DB().ItemDB->Unique(itemId) || !StoreManager::Instance().Owned(itemId)) {
        ComboPurchase(1);
    }
}

void UIShop::OnBuyBtnLongPress() {
    if (DB().ItemDB->Unique(SelectedItemId())) {
        MsgManager::Instance().PopupTextTip("该商品无法连续购买");
    } else {
        shopCom->comboCtrl->SetSelectedIndex(1);
    }
}

void UIShop::ComboPurchase(int num) {
    const bool bought = ShopManager::Instance().TryPurchase(selectedGoodId, num);
    tips_.Report(selectedGoodId, bought, DB().ShopDB->GetRow(selectedGoodId).message());
}

void UIShop::OnGoodSale(int goodId) {
    if (!grid_.Contains(goodId)) {
        AddCom(goodId);
    }
    RefreshCom(goodId);
    grid_.ShowRedDot(goodId);
}

void UIShop::OnGoodDelist(int goodId) {
    if (grid_.Contains(goodId)) {
        RefreshCom(goodId);
    }
    if (goodId == selectedGoodId) {
        shopCom->buyBtn->SetVisible(false);
    }
}

void UIShop::OnItemChange(int itemId) {
    if (selectedGoodId != 0 && itemId == SelectedItemId()) {
        RefreshCount();
    }
    price_.OnItemChange(itemId);
}

} // namespace Deepward
