/*
 * Stateless arithmetic on points and rectangles; points are interpolated through the scalar Lerp,
 * so its exact end holds for them too.
 */
#include "platform/base/Geometry.h"

#include <algorithm>
#include <climits>
#include <cmath>

float Vec2::Length() const {
    return std::sqrt(x * x + y * y);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = (to - from).Length();
    // The zero test matters for a negative step, where it prevents a division by zero.
    return distance <= step || distance == 0 ? to : from + (to - from) / distance * step;
}

float Lerp(float from, float to, float t) {
    // With floats, from + (to - from) can miss `to` by a rounding.
    return t == 1 ? to : from + (to - from) * t;
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}

int RoundToInt(double value) {
    if (std::isnan(value)) {
        // std::clamp would let NaN through, and converting that to int is undefined.
        return 0;
    }
    return static_cast<int>(std::nearbyint(std::clamp<double>(value, INT_MIN, INT_MAX)));
}

Rect Rect::Intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    // Rectangles that lie apart give a negative size, which IsEmpty reports: spans 0 to 2 and 5 to
    // 6 give a width of 2 - 5 = -3.
    return {left, top, std::min(Right(), other.Right()) - left,
            std::min(Bottom(), other.Bottom()) - top};
}
