#pragma once

#include "tower/widgets/TowerWindow.h"

#include <optional>

/// Floor flight: the first press on a visited floor shows it, the second goes there.
class FlightWindow : public TowerWindow {
protected:
    /// Makes a button for each floor from `min` to `max`, and selects the current one.
    void ListFloors(int min, int max, int columns);
    void OnDestroy() override;

    /// Why nobody flies to that floor; empty when one may.
    virtual std::string RefusalOf(int floorNum) const = 0;
    virtual std::string LabelOf(int floorNum) const = 0;
    virtual void FlyTo(int floorNum) const = 0;

    /// Flies to the floor on show, if there is one.
    void OnSnapClick();

private:
    Button& AddFloorButton(int floorNum);
    Button& ButtonOf(int floorNum) const;
    void OnItemClick(int floorNum);

    std::optional<int> selectedNum;
};
