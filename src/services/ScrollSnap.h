#pragma once

class Node;
class ScrollView;

/// Scrolling a list so that one of its entries comes to its start.
namespace Utils {

/// Brings the target's column to the view's left edge.
void ScrollSnapTo(ScrollView& scrollRect, const Node& target);

} // namespace Utils
