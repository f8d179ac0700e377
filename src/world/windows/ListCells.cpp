/*
 * Builds list cells from the list's pool and finds them again by name, which is the id written as
 * text; Add and Find must therefore form that name alike.
 */
#include "world/windows/ListCells.h"

#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "platform/ui/Loader.h"

#include <algorithm>

namespace Deepward::ListCells {

Node& Add(List& list, int id) {
    Node& cell = list.AddItemFromPool();
    cell.SetName(std::to_string(id));
    return cell;
}

Node& Insert(List& list, int id, const std::vector<int>& order) {
    Node& cell = Add(list, id);
    const auto index = static_cast<int>(std::ranges::find(order, id) - order.begin());
    // Add has already counted the new cell, so the last valid index is ChildCount() - 1. An id
    // missing from the order goes there, at the end. With the order 7, 9, 4 and a list of 7 and 4,
    // id 9 gets index 1.
    cell.SetSiblingIndex(std::min(index, list.ChildCount() - 1));
    return cell;
}

Handle<Node> Find(const List& list, int id) {
    return list.Find(std::to_string(id));
}

void ShowItem(Node& cell, int itemId) {
    cell.Get<Loader>("itemLoader").SetUrl(DB().ItemDB->GetUrl(itemId));
}

} // namespace Deepward::ListCells
