#pragma once

#include "tower/windows/TowerHud.h"

/// The HUD of the 24-floor game: the floor, the hero, his keys, and the buttons for every window.
class UIMain : public TowerHud {
public:
    UIMain();

protected:
    void Awake() override;
    void Start() override { RefreshButtonsStatus(); }

private:
    void OnFloorChanged() override;
    void OnPlayerAttributeChanged() override;
    void OnBagChanged() override;
    void RedrawAttributes();
    void RefreshButtonsStatus() override;

    void Fly() override;
    static void ShowFly();
    void QuickShop() override;
    void Gift() override;
    void Store() override;
    void Handbook();
    bool IsReadable(const std::string& slot) const override;
    void LoadFastSave(const std::string& slot) override;
};
