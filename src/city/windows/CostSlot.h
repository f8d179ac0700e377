#pragma once

#include "ui/bindings/City/FUIItemUnitCom.h"

namespace Deepward {

/// One item of a price: its picture and name, and how many the warehouse holds of those needed.
class CostSlot {
public:
    CostSlot() = default;
    CostSlot(FGUI::City::FUIItemUnitCom& unit, Label& text) : unit_(unit), text_(text) {}

    /// Hides the slot when the id is no item or the count is not positive.
    void Show(int itemId, int count);
    void Hide() { Show(0, 0); }
    /// Follows the warehouse, if that is the item on show.
    void OnItemChange(int itemId) const;

    /// Writes "held/needed", in red when there is too little.
    static void ShowHeld(Label& text, int held, int needed);

private:
    Handle<FGUI::City::FUIItemUnitCom> unit_;
    Handle<Label> text_;
    int itemId_ = 0;
    int count_ = 0;
};

} // namespace Deepward
