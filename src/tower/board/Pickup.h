#pragma once

#include "tower/board/MapObject.h"
#include "tower/rules/HeroStats.h"

/// An item lying on the board of either tower, taken as the hero walks onto it.
class Pickup : public MapObject {
public:
    std::string itemName;
    ItemGains gains;
    /// Above 0 it goes into the bag.
    int ITEMID = 0;

    void Configure(const Element& element) override;
    void Gain();
    void Destory();

protected:
    void Awake() override;
    void OnCollided() override { Gain(); }
    virtual void ApplyEffect() = 0;

private:
    std::string tips;
};
