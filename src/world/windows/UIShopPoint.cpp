#include "world/windows/UIShopPoint.h"

#include "city/ShopManager.h"
#include "city/StoreManager.h"
#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "config/MapPointDBManager.h"
#include "config/ShopDBManager.h"
#include "core/EventManager.h"
#include "core/RedDotManager.h"
#include "platform/ui/Controller.h"
#include "world/ExploreManager.h"
#include "world/MapManager.h"

#include <algorithm>

namespace Deepward {

void UIShopPoint::Awake(Handle<Node> go) {
    FUIShopPointUI::Awake(go);
    goods_.Bind(*shopCom->goodList, {this, &UIShopPoint::SwitchGood});
    price_ = {*shopCom->itemCom, *shopCom->itemText};
    const ExploreManager& party = ExploreManager::Instance();
    const std::vector<int>& goods = party.SortedGoods();
    for (const int goodId : goods) {
        AddGood(goodId);
    }
    shopCom->titleText->SetText(DB().MapPointDB->GetRow(MapManager::Instance().CurPoint()).name());
    shopCom->buyBtn->OnClick().Add(this, &UIShopPoint::Buy);
    shopCom->closeBtn->OnClick().Add(this, &UIShopPoint::Close);
    const auto onSale =
        std::ranges::find_if(goods, [&](int goodId) { return party.Purchasable(goodId); });
    if (onSale != goods.end()) {
        SwitchGood(*onSale);
    } else {
        Controller::Of(*shopCom->self, "_soldOut").SetSelectedIndex(1);
    }
    EventManager& bus = EventManager::Instance();
    bus.AddEventListener(EventEnum::OnGoodSale, this, &UIShopPoint::OnGoodSale);
    bus.AddEventListener(EventEnum::OnGoodDelist, this, &UIShopPoint::OnGoodDelist);
    bus.AddEventListener(EventEnum::OnItemChange, this, &UIShopPoint::OnItemChange);
}

void UIShopPoint::Dispose() {
    RedDotManager::Instance().ConfirmRedDots(RedDotType::Good);
    FUIShopPointUI::Dispose();
}

void UIShopPoint::AddGood(int goodId) {
    const auto& good = DB().ShopDB->GetRow(goodId);
    const int place = PlaceOf(goodId, ExploreManager::Instance().SortedGoods());
    goods_.Insert(place, goodId, DB().ItemDB->GetUrl(good.item_id()), good.name());
    RefreshGood(goodId);
}

void UIShopPoint::RefreshGood(int goodId) {
    goods_.CellOf(goodId).SetVisible(ExploreManager::Instance().Purchasable(goodId));
}

void UIShopPoint::SwitchGood(int goodId) {
    selectedGoodId = goodId;
    goods_.MarkSelected(goodId);
    const auto& good = DB().ShopDB->GetRow(goodId);
    shopCom->nameText->SetText(DB().ItemDB->GetName(good.item_id()));
    shopCom->introText->SetText(DB().ItemDB->GetRow(good.item_id()).desc());
    shopCom->goodLoader->SetUrl(DB().ItemDB->GetUrl(good.item_id()));
    shopCom->buyBtn->SetVisible(true);
    price_.Show(good.need1(), good.need1_num());
    RefreshOwned();
}

void UIShopPoint::RefreshOwned() {
    if (const auto* good = DB().ShopDB->GetOneRow(selectedGoodId)) {
        const int owned = StoreManager::Instance().GetItem(good->item_id());
        shopCom->countText->SetVar("count", owned).FlushVars();
    }
}

void UIShopPoint::Buy() {
    const auto& good = DB().ShopDB->GetRow(selectedGoodId);
    if (DB().ItemDB->Unique(good.item_id()) && StoreManager::Instance().Owned(good.item_id())) {
        return;
    }
    const bool bought = ShopManager::Instance().TryPurchase(selectedGoodId, 1);
    tips_.Report(selectedGoodId, bought, good.message());
}

void UIShopPoint::Close() {
    MapManager::Instance().ExitPoint();
    RemoveSelf();
}

void UIShopPoint::OnGoodSale(int goodId) {
    if (!ExploreManager::Instance().Goods().contains(goodId)) {
        return;
    }
    if (!goods_.Contains(goodId)) {
        AddGood(goodId);
    }
    RefreshGood(goodId);
    goods_.ShowRedDot(goodId);
}

void UIShopPoint::OnGoodDelist(int goodId) {
    if (goods_.Contains(goodId)) {
        RefreshGood(goodId);
    }
    if (goodId == selectedGoodId) {
        shopCom->buyBtn->SetVisible(false);
    }
}

void UIShopPoint::OnItemChange(int itemId) {
    price_.OnItemChange(itemId);
    RefreshOwned();
}

} // namespace Deepward
