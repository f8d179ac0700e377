#pragma once

#include "tower/rules/ShopRules.h"
#include "tower/widgets/TowerWindow.h"

/// A shop of either tower: a list of priced offers. It stays open for further purchases.
class UIShop : public TowerWindow {
public:
    /// Add every row first, then call Show.
    void AddButton(const ShopOffer& offer);
    void Show(const std::string& title, const Action& onBought = {});
    void refreshTitle(const std::string& title) const;
    void refreshButton(std::size_t index, const ShopOffer& offer);
    void refreshCost(std::size_t index, int cost) { datas.at(index).cost = cost; }

private:
    void OnItemClick(std::size_t index) const;
    void ShowBalance() const;

    std::vector<Handle<Button>> buttons;
    /// The offer of each button but the last, which leaves.
    std::vector<ShopOffer> datas;
    Action buyCallback;
};
