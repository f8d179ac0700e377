#pragma once

#include "platform/ui/List.h"
#include "ui/bindings/City/FUIItemUnitComWithDot.h"

namespace Deepward {

/// Drives a list of "ItemBtn" cells, each of which stands for an id: an item, a good, a building.
class ItemGrid {
public:
    /// Empties the list. `onClick` gets the id of a tapped cell.
    void Bind(List& list, const Callback<int>& onClick);
    void Insert(int index, int id, const std::string& icon, const std::string& caption);

    int Count() const { return static_cast<int>(ids_.size()); }
    bool Contains(int id) const { return GetIndexById(id) >= 0; }
    int GetIdByIndex(int index) const { return ids_.at(index); }
    /// -1 for an id without a cell.
    int GetIndexById(int id) const;

    // These two throw for an id without a cell.
    Node& CellOf(int id) const { return list_->ChildAt(GetIndexById(id)); }
    FGUI::City::FUIItemUnitComWithDot& UnitOf(int id) const;

    /// Does nothing for an id without a cell.
    void ShowRedDot(int id, bool visible = true) const;
    /// Frames that cell and no other.
    void MarkSelected(int id) const;

private:
    Handle<List> list_;
    Callback<int> onClick_;
    std::vector<int> ids_;
};

/// The place of an id in a list; -1 when it is not there.
int PlaceOf(int id, const std::vector<int>& ids);

} // namespace Deepward
