/*
 * Ties the cells of a list to ids. ids_ runs parallel to the list's children, the id at index 2
 * belonging to the child at index 2, so both must change together.
 */
#include "city/windows/ItemGrid.h"

#include "platform/ui/Controller.h"

#include <algorithm>

namespace Deepward {

void ItemGrid::Bind(List& list, const Callback<int>& onClick) {
    list_ = list;
    onClick_ = onClick;
    ids_.clear();
    list.RemoveChildrenToPool();
}

// The index may run from 0 to Count(), and the id must be new to the grid, since lookups stop at
// the first match.
void ItemGrid::Insert(int index, int id, const std::string& icon, const std::string& caption) {
    Node& cell = list_->InsertItemFromPool(index);
    cell.SetName(std::to_string(id));
    ids_.insert(ids_.begin() + index, id);
    // Holds the id rather than the index, which later inserts can shift.
    cell.OnClick().Set(&cell, [onClick = onClick_, id] { onClick(id); });

    // Finds the cell through ids_, so the id has to be entered first.
    auto& unit = UnitOf(id);
    unit.itemLoader->SetUrl(icon);
    unit.countText->SetText(caption);
    // A cell from the pool may still show the dot of its earlier use.
    unit.redDot->SetVisible(false);
}

int ItemGrid::GetIndexById(int id) const {
    return PlaceOf(id, ids_);
}

FGUI::City::FUIItemUnitComWithDot& ItemGrid::UnitOf(int id) const {
    return FUI::Of<FGUI::City::FUIItemUnitComWithDot>(CellOf(id).Get("itemCom"));
}

void ItemGrid::ShowRedDot(int id, bool visible) const {
    if (Contains(id)) {
        UnitOf(id).redDot->SetVisible(visible);
    }
}

void ItemGrid::MarkSelected(int id) const {
    for (int index = 0; index < Count(); ++index) {
        // The comparison gives page 1 for the chosen cell and 0 for the others; an id without a
        // cell clears them all.
        Controller::Of(list_->ChildAt(index), "selectCtrl").SetSelectedIndex(ids_[index] == id);
    }
}

int PlaceOf(int id, const std::vector<int>& ids) {
    const auto found = std::ranges::find(ids, id);
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

} // namespace Deepward
