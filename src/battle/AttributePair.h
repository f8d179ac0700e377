#pragma once

#include "config/AttributeType.h"

#include <algorithm>
#include <array>

namespace Deepward {

/// An attribute and its value in the tables' raw unit.
struct AttributePair {
    /// The attributes that count even on a secondary armament that is not active.
    static constexpr std::array NON_COMBAT_ATTRIBUTE_TYPES = {AttributeType::CarryLimitAddend,
                                                              AttributeType::WorkerAddend,
                                                              AttributeType::ImmulateCoinAddend};

    static bool IsNonCombat(AttributeType type) {
        return std::ranges::count(NON_COMBAT_ATTRIBUTE_TYPES, type) > 0;
    }

    AttributeType type = AttributeType::Strength;
    int value = 0;

    bool operator==(const AttributePair&) const = default;
};

} // namespace Deepward
