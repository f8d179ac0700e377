#pragma once

#include "tower/widgets/TowerWindow.h"

/// Opens, from afar, a shop that the hero has visited. Its template lists the `shop_ids`.
class UIQuickShop : public TowerWindow {
public:
    void Configure(const Element& element) override;

protected:
    void Start() override;

private:
    void OpenShop(int shopId);

    std::vector<int> shop_ids;
};
