#pragma once

namespace Deepward {

/// When the animation of an effect plays.
enum class BuffTransitionPlayTiming {
    Customized = 0,
    Awake = 1,
    Trigger = 2,
    Loop = 3,
};

} // namespace Deepward
