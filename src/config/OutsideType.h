#pragma once

namespace Deepward {

/// The facilities of the settlement, each with a value that rises by levels.
enum class OutsideType {
    Team = 1,
    Carry = 2,
    Immulate = 3,
    Worker = 4,
    Heal = 5,
    Meal = 6,
    Torch = 7,
    Offline = 8,
    Hunter = 9,
    Commander = 10,
    ProduceInterval = 11,
    MagicBag = 12,
};

} // namespace Deepward
