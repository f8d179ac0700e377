/*
 * Carries points and boxes between nested spaces by scaling, turning and moving them, and undoes
 * those steps in reverse order.
 */
#include "platform/render/Transform.h"

#include <cmath>
#include <numbers>

namespace {

Vec2 Turned(Vec2 point, float degrees) {
    // Keeps unturned points exact, free of rounding from the sine and cosine.
    if (degrees == 0) {
        return point;
    }
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

} // namespace

Vec2 Transform::Apply(Vec2 point) const {
    return origin + Turned(point * scale, degrees);
}

Vec2 Transform::Unapply(Vec2 point) const {
    const Vec2 scaled = Turned(point - origin, -degrees);
    // Neither scale may be zero here.
    return {scaled.x / scale.x, scaled.y / scale.y};
}

Transform Transform::Then(const Transform& inner) const {
    // Mirroring one axis reverses the sense of turns inside: under scale {-1, 1}, an inner 30
    // degrees becomes -30. Mirroring both does not.
    const bool mirrored = scale.x * scale.y < 0;
    return {Apply(inner.origin), scale * inner.scale,
            degrees + (mirrored ? -inner.degrees : inner.degrees)};
}

Rect Transform::Apply(const Rect& rect) const {
    const Vec2 size{std::abs(rect.w * scale.x), std::abs(rect.h * scale.y)};
    // The centre is the one point that a turn about it leaves in place, so the box is rebuilt
    // around it.
    const Vec2 corner = Apply(rect.Center()) - size / 2;
    return {corner.x, corner.y, size.x, size.y};
}
