#pragma once

#include "platform/ui/List.h"

/// The cells of a list that shows one thing for each id. A cell is named after its id.
namespace Deepward::ListCells {

Node& Add(List& list, int id);
/// At the place that the id has in the list's display order.
Node& Insert(List& list, int id, const std::vector<int>& order);
/// None when the list does not show that id.
Handle<Node> Find(const List& list, int id);
/// Gives the cell's "itemLoader" an item's icon.
void ShowItem(Node& cell, int itemId);

} // namespace Deepward::ListCells
