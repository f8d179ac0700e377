/*
 * Does its adding in 64 bits and narrows to int only at the end, so that large totals stop at a
 * limit instead of overflowing.
 */
#include "core/Counts.h"
#include "core/IndexInOrder.h"

#include <algorithm>
#include <limits>

namespace Deepward::Counts {

int Of(const ItemDic& counts, int id) {
    const auto entry = counts.find(id);
    return entry == counts.end() ? 0 : entry->second;
}

int Sum(const ItemDic& counts) {
    std::int64_t sum = 0;
    for (const auto& [id, count] : counts) {
        sum += count;
    }
    return Saturate(sum);
}

ItemDic Positive(const ItemDic& counts) {
    ItemDic positive;
    for (const auto& [id, count] : counts) {
        if (count > 0) {
            positive[id] = count;
        }
    }
    return positive;
}

int Saturate(std::int64_t number) {
    using Limits = std::numeric_limits<int>;
    // The lower bound is -max rather than min, so a saturated number can be negated without
    // overflow.
    return static_cast<int>(std::clamp<std::int64_t>(number, -Limits::max(), Limits::max()));
}

int Changed(int count, std::int64_t change) {
    // The sum is 64 bits wide because change is. A count of 5 with a change of -8 gives -3, which
    // becomes 0.
    return std::max(Saturate(count + change), 0);
}

int InsertInOrder(std::vector<int>& ids, int id, bool increasing) {
    const int index = Utils::IndexInOrder(id, ids, increasing);
    // The place was found before the insertion, so it is also where the id now stands.
    ids.insert(ids.begin() + index, id);
    return index;
}

std::vector<int> SortedIds(const ItemDic& counts, bool increasing) {
    std::vector<int> ids;
    for (const auto& [id, count] : counts) {
        InsertInOrder(ids, id, increasing);
    }
    return ids;
}

} // namespace Deepward::Counts
