#pragma once

#include <string_view>

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    /// Starts slowly, like a light coming on.
    InFlash
};

/// Maps 0..1 onto a curve from exactly 0 to exactly 1.
float Eased(Ease ease, float t);
/// From a name such as "outBack"; throws on an unknown one.
Ease EaseNamed(std::string_view name);
