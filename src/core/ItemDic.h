#pragma once

#include "platform/base/OrderedMap.h"

namespace Deepward {

/// Item id to count, in insertion order: a cost, a reward, a drop or an inventory.
using ItemDic = OrderedMap<int, int>;

} // namespace Deepward
