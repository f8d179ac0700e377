#pragma once

#include "city/windows/ShopCounter.h"
#include "ui/bindings/City/FUIShopPointUI.h"

namespace Deepward {

/// A shop on the map. It sells one unit a tap, from and into the city's warehouse.
class UIShopPoint : public FGUI::City::FUIShopPointUI {
public:
    void Awake(Handle<Node> go) override;
    void Dispose() override;

    void SwitchGood(int goodId);

private:
    void AddGood(int goodId);
    void Close();
    void OnGoodSale(int goodId);
    void OnGoodDelist(int goodId);
    void OnItemChange(int itemId);

    ShopCounter counter_;
};

} // namespace Deepward
