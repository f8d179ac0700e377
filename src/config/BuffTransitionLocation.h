#pragma once

namespace Deepward {

/// Where the animation of an effect on the allies plays.
enum class BuffTransitionLocation {
    Mid = 1,
    Bottom = 2,
    CharacterBtn = 3,
};

} // namespace Deepward
