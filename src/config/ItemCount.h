#pragma once

namespace Deepward {

/// So many of one item.
struct ItemCount {
    int itemId = 0;
    int count = 0;

    bool operator==(const ItemCount&) const = default;
};

} // namespace Deepward
