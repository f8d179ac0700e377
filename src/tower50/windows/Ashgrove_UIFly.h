#pragma once

#include "tower/windows/FlightWindow.h"

/// Floor flight in the 50-floor tower, where a press on the preview takes off too.
class Ashgrove_UIFly : public FlightWindow {
protected:
    void Start() override;
    std::string RefusalOf(int floorNum) const override;
    std::string LabelOf(int floorNum) const override;
    void FlyTo(int floorNum) const override;
};
