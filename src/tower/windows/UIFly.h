#pragma once

#include "tower/windows/FlightWindow.h"

/// Floor flight in the 24-floor tower.
class UIFly : public FlightWindow {
public:
    /// The last floor listed; there is no flying to it, or from it on.
    static constexpr int SEALED_FLOOR = 21;

protected:
    void Start() override;
    std::string RefusalOf(int floorNum) const override;
    std::string LabelOf(int floorNum) const override;
    void FlyTo(int floorNum) const override;
};
