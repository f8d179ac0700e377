#pragma once

#include <compare>
#include <cstddef>
#include <string>

/// A point or an extent, in design pixels (y down) or world units (y up).
struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    /// Axis by axis.
    Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    float Length() const;
};

/// At most `step` from `from` towards `to`, ending exactly on it.
Vec2 MoveTowards(Vec2 from, Vec2 to, float step);
/// Exactly `to` when t is 1.
float Lerp(float from, float to, float t);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
/// Halves go to the even neighbour.
int RoundToInt(double value);

/// A cell of a grid.
struct Cell {
    int x = 0;
    int y = 0;

    auto operator<=>(const Cell&) const = default;
    Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
    Cell operator-(Cell other) const { return {x - other.x, y - other.y}; }
    Vec2 ToVec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
};

template <>
struct std::hash<Cell> {
    std::size_t operator()(Cell cell) const {
        return static_cast<std::size_t>(cell.x) * 73'856'093U ^
               static_cast<std::size_t>(cell.y) * 19'349'663U;
    }
};

/// An upright rectangle.
struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    bool operator==(const Rect&) const = default;
    float Right() const { return x + w; }
    float Bottom() const { return y + h; }
    Vec2 Origin() const { return {x, y}; }
    Vec2 Size() const { return {w, h}; }
    Vec2 Center() const { return {x + w / 2, y + h / 2}; }
    bool IsEmpty() const { return !(w > 0 && h > 0); }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom();
    }
    Rect Intersection(const Rect& other) const;
    Rect Grown(float margin) const {
        return {x - margin, y - margin, w + 2 * margin, h + 2 * margin};
    }
};
