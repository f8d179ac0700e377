#pragma once

#include "platform/base/OrderedMap.h"

#include <vector>

namespace Deepward {

/// The table rows that wait for each map, point, building or item, in table order.
class ConditionIndex {
public:
    /// The key of the rows that wait for nothing.
    static constexpr int NONE = 0;

    void Add(int condition, int id) { waiting_[condition].push_back(id); }
    void Clear() { waiting_.clear(); }

    /// Empty for a condition that no row names.
    const std::vector<int>& Of(int condition) const {
        static const std::vector<int> NOBODY;
        const auto entry = waiting_.find(condition);
        return entry == waiting_.end() ? NOBODY : entry->second;
    }
    const OrderedMap<int, std::vector<int>>& All() const { return waiting_; }

private:
    OrderedMap<int, std::vector<int>> waiting_;
};

} // namespace Deepward
