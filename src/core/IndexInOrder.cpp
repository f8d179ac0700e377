/*
 * Finds an insertion point by binary search, which requires the list to be sorted in the given
 * direction already.
 */
#include "core/IndexInOrder.h"

#include <algorithm>

namespace Deepward::Utils {

int IndexInOrder(int num, const std::vector<int>& list, bool increasing) {
    // Inserting 3 gives place 1 in the increasing {1, 3, 3, 5} and place 3 in the decreasing {5,
    // 3, 3, 1}.
    const auto comesBefore = [=](int other) { return increasing ? other < num : other >= num; };
    // The empty test must come first, since back() needs an element.
    if (list.empty() || comesBefore(list.back())) {
        return static_cast<int>(list.size());
    }
    return static_cast<int>(std::ranges::partition_point(list, comesBefore) - list.begin());
}

} // namespace Deepward::Utils
