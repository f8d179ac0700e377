#pragma once

#include "tower/windows/TowerHud.h"

/// The HUD of the 50-floor game, which also shows the hero's equipment and his bar of tools.
class Ashgrove_UIMain : public TowerHud {
public:
    Ashgrove_UIMain();

protected:
    void Awake() override;
    void Start() override { RedrawBag(); }

private:
    void OnFloorChanged() override;
    void OnPlayerAttributeChanged() override;
    void OnBagChanged() override;
    void RedrawBag();
    void RefreshButtonsStatus() override;
    void RefreshEquipment() const;
    void RefreshBagItems() const;

    static void OnBagItemClick(int itemId);
    void Fly() override;
    void QuickShop() override;
    bool IsReadable(const std::string& slot) const override;
    void LoadFastSave(const std::string& slot) override;

    /// The item bar's buttons and their items, in the template's order.
    std::vector<std::pair<int, Handle<Button>>> bagItems;
};
