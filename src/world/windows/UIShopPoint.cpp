/*
 * Shows the goods of a map shop and keeps them current while the window is open. ShopCounter does
 * the display and the buying; this class feeds it from ExploreManager at the start and from three
 * events afterwards. The counter is bound to the window before any good is stocked, and a good is
 * selected only after all are in.
 */
#include "world/windows/UIShopPoint.h"

#include "config/DBManager.h"
#include "config/MapPointDBManager.h"
#include "core/EventManager.h"
#include "core/RedDotManager.h"
#include "platform/ui/Controller.h"
#include "world/ExploreManager.h"
#include "world/MapManager.h"

#include <algorithm>

namespace Deepward {

void UIShopPoint::Awake(Handle<Node> go) {
    FUIShopPointUI::Awake(go);
    counter_.Bind(*shopCom, {this, &UIShopPoint::SwitchGood});
    const ExploreManager& party = ExploreManager::Instance();
    const std::vector<int>& goods = party.SortedGoods();
    for (const int goodId : goods) {
        AddGood(goodId);
    }
    shopCom->titleText->SetText(DB().MapPointDB->GetRow(MapManager::Instance().CurPoint()).name());
    shopCom->buyBtn->OnClick().Add(this, [this] { counter_.BuyOne(); });
    shopCom->closeBtn->OnClick().Add(this, &UIShopPoint::Close);
    // The first purchasable good in sorted order is selected at the start. If there is none,
    // including when the list is empty, the window turns to its sold-out page instead.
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
    // Closing the window counts as having seen the goods, so their red dots are confirmed here,
    // however it was removed.
    RedDotManager::Instance().ConfirmRedDots(RedDotType::Good);
    FUIShopPointUI::Dispose();
}

void UIShopPoint::AddGood(int goodId) {
    const ExploreManager& party = ExploreManager::Instance();
    counter_.Stock(goodId, party.SortedGoods(), party.Purchasable(goodId));
}

void UIShopPoint::SwitchGood(int goodId) {
    counter_.Show(goodId);
}

void UIShopPoint::Close() {
    MapManager::Instance().ExitPoint();
    RemoveSelf();
}

void UIShopPoint::OnGoodSale(int goodId) {
    // The event may name a good that the party's shop doesn't carry; that one is ignored.
    if (ExploreManager::Instance().Goods().contains(goodId)) {
        AddGood(goodId);
        counter_.goods.ShowRedDot(goodId);
    }
}

void UIShopPoint::OnGoodDelist(int goodId) {
    counter_.Delist(goodId, ExploreManager::Instance().Purchasable(goodId));
}

void UIShopPoint::OnItemChange(int itemId) {
    counter_.OnItemChange(itemId);
}

} // namespace Deepward
