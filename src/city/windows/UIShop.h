#pragma once

#include "city/windows/ShopCounter.h"
#include "ui/bindings/City/FUIShopUI.h"

namespace Deepward {

/// The city's market. A press buys one unit; a long press reveals the buttons that buy in bulk.
class UIShop : public FGUI::City::FUIShopUI {
public:
    void Awake(Handle<Node> go) override;
    void Dispose() override;

private:
    void InitList();
    void AddCom(int goodId);
    void SwitchGood(int goodId);

    void OnUnitBtnClick(int goodId);
    void OnBuyBtnClick();
    void OnBuyBtnLongPress();
    void ComboPurchase(int num);
    void OnGoodSale(int goodId);
    void OnGoodDelist(int goodId);
    void OnItemChange(int itemId);

    ShopCounter counter_;
};

} // namespace Deepward
