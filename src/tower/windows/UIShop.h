#pragma once

#include "tower/rules/ShopRules.h"
#include "tower/widgets/TowerWindow.h"

/// A shop of the 24-floor tower. It stays open for further purchases.
class UIShop : public TowerWindow {
public:
    /// Add every row first, then call Show.
    void AddButton(const ShopOffer& offer);
    void Show(const std::string& title);

private:
    void OnItemClick(const ShopOffer& offer) const;
    void CountPurchase(ShopOffer::Goods goods) const;
    void ShowBalance() const;

    ShopOffer::Currency currency_ = ShopOffer::Currency::Gold;
    std::vector<Handle<Button>> buttons;
};
