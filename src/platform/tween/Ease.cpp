/*
 * Bends linear progress into the curve that a tween asks for, and finds a curve by its name.
 */
#include "platform/tween/Ease.h"

#include "platform/engine/Element.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float OVERSHOOT = 1.7F;

// Dips below 0 before it rises: t = 0.3 gives 0.09 * (0.81 - 1.7), about -0.08.
float InBack(float t) {
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

/// A fall and three ever smaller hops.
float OutBounce(float t) {
    // The pieces meet at 1, 2 and 2.5 on this stretched scale. At time 1 both the fall and the
    // first hop give 1, so there is no jump.
    const float time = t * 2.75F;
    const auto hop = [time](float top, float height) {
        return (time - top) * (time - top) + 1 - height;
    };
    if (time < 1) {
        return time * time;
    }
    if (time < 2) {
        return hop(1.5F, 0.25F);
    }
    return time < 2.5F ? hop(2.25F, 0.0625F) : hop(2.625F, 0.015625F);
}

} // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::InQuad:
    case Ease::InFlash:
        return t * t;
    case Ease::OutQuad:
        return 1 - rest * rest;
    case Ease::InOutQuad:
        return t < 0.5F ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::OutCubic:
        return 1 - rest * rest * rest;
    case Ease::InOutSine:
        return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        // InBack mirrored in time and value, so its dip becomes an overshoot above 1 near the end.
        return 1 - InBack(rest);
    case Ease::OutBounce:
        return OutBounce(t);
    }
    return t;
}

Ease EaseNamed(std::string_view name) {
    // The names stand in the order of the enum, because the position found is cast to Ease.
    // InFlash has no name here.
    return static_cast<Ease>(Attribute{"ease", std::string(name)}.AsChoice(
        {"linear", "inQuad", "outQuad", "inOutQuad", "outCubic", "inOutSine", "inBack", "outBack",
         "outBounce"}));
}
