#pragma once

#include "ui/bindings/City/FUICarryBagUI.h"

namespace Deepward {

/// The first page of packing: items move between the warehouse and the bag, one a tap or many in a
/// long press.
class UICarryBag : public FGUI::City::FUICarryBagUI {
public:
    void Awake(Handle<Node> go) override;

    /// The map that the party will leave for.
    void SetDest(int mapId) { destMapId = mapId; }

private:
    void AddCell(List& list, int itemId, const Action& move);
    void RefreshItem(int itemId);
    void OnNextBtnClick();
    void Close();

    int destMapId = 0;
};

} // namespace Deepward
