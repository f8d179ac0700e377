#pragma once

namespace Deepward {

/// The tracks along which the whole team is strengthened.
enum class StrengthenType {
    Health = 1,
    Accuracy = 2,
    Dodge = 3,
    Attack = 4,
    Deffence = 5,
};

} // namespace Deepward
