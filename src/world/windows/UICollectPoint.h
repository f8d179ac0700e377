#pragma once

#include "ui/bindings/City/FUICollectPointUI.h"

namespace Deepward {

/// The loot of a point beside what the party carries. Leaving it leads on to the next floor, to the
/// point's last page, or back to the map.
class UICollectPoint : public FGUI::City::FUICollectPointUI {
public:
    void Awake(Handle<Node> go) override;

    /// Whether every key item of the loot was picked up.
    bool Leavable() const;

private:
    void OnNewCarryGet(int itemId);
    void OnCarryChange(int itemId);
    void OnNewDropGet(int itemId);
    void OnDropChange(int itemId);
    void Leave();

    std::vector<int> keyItems;
};

} // namespace Deepward
