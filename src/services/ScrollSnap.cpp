/*
 * Lays the view out first, then scrolls by the target's distance from the left edge: 300 plus 120
 * gives 420.
 */
#include "services/ScrollSnap.h"

#include "platform/ui/ScrollView.h"

namespace Utils {

void ScrollSnapTo(ScrollView& scrollRect, const Node& target) {
    scrollRect.UpdateLayout();
    const float fromLeftEdge = scrollRect.WorldToLocal(target.WorldBounds().Origin()).x;
    scrollRect.ScrollTo(scrollRect.ScrollPosition() + fromLeftEdge);
}

} // namespace Utils
