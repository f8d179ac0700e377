#pragma once

#include "tower/widgets/TowerWindow.h"

#include <optional>

/// Floor flight: the first press on a visited floor shows it, the second goes there.
class UIFly : public TowerWindow {
public:
    /// The last floor listed; there is no flying to it, or from it on.
    static constexpr int SEALED_FLOOR = 21;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Button& AddFloorButton(int floorNum);
    Button& ButtonOf(int floorNum) const;
    void OnItemClick(int floorNum);

    std::optional<int> selectedNum;
};
