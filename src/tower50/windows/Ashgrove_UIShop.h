#pragma once

#include "tower/windows/UIShop.h"

/// An altar of the 50-floor tower. Every purchase raises the price at all of them.
class Ashgrove_UIShop : public UIShop {
public:
    void ShowAltar(int altarId);

private:
    void OnBought();

    int shopId = 0;
};
