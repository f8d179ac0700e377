#pragma once

#include "platform/engine/Component.h"

/// The HUD of the 24-floor game: the floor, the hero, his keys, and the buttons for every window.
class UIMain : public Component {
protected:
    void Awake() override;
    void Start() override { RefreshButtonsStatus(); }
    void OnDestroy() override;

private:
    void OnFloorChanged();
    void OnPlayerAttributeChanged();
    void OnBagChanged();
    void RedrawAttributes();
    void RefreshButtonsStatus();

    void Fly();
    void FlyCallback(bool isRewarded);
    void ShowMonsterCost() { ShowMonsterCostCallback(true); }
    void ShowMonsterCostCallback(bool isRewarded);
    void QuickShop();
    void Gift();
    void Handbook();
    void FastSave();
    void FastLoad();
    void LoadFastSave();
    void Menu();
    void Store();
    void Help();
    void Achievement();
    void OnGMClick();

    int gmClickTimes = 0;
};
