#pragma once

#include "tower/widgets/TowerWindow.h"

/// Opens, from anywhere, a shop that the hero has visited.
class UIQuickShop : public TowerWindow {
protected:
    void Start() override;

private:
    void OpenShop(int shopId);
};
