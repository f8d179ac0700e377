#pragma once

#include "tower/board/Pickup.h"

/// An item of the 50-floor tower, which may be a pile of several.
class Ashgrove_Item : public Pickup {
public:
    void Configure(const Element& element) override;

protected:
    void ApplyEffect() override;

private:
    int NUM = 1;
};
