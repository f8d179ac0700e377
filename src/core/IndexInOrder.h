#pragma once

#include <vector>

/// Where the managers insert a new key into the lists they keep in display order.
namespace Deepward::Utils {

/// Where `num` belongs in a sorted list: before its equals in an increasing one, after them in a
/// decreasing one.
int IndexInOrder(int num, const std::vector<int>& list, bool increasing);

} // namespace Deepward::Utils
