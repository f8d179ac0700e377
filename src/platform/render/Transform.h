#pragma once

#include "platform/base/Geometry.h"

/// Maps one space into another: scales each axis, turns, then moves.
struct Transform {
    Vec2 origin;
    Vec2 scale{1, 1};
    /// Clockwise on screen.
    float degrees = 0;

    Vec2 Apply(Vec2 point) const;
    Vec2 Unapply(Vec2 point) const;
    /// The transform of a space that lies inside this one.
    Transform Then(const Transform& inner) const;
    /// Where a rectangle lands, before it is turned about its centre.
    Rect Apply(const Rect& rect) const;
};
