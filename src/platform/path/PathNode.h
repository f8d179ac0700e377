#pragma once

#include "platform/base/Geometry.h"

/// Whether a path may leave a cell by its corners.
enum class PathDiagonals { UseGlobal, Never, Allowed };

/// What the path finder needs to know about one cell of a grid.
class PathNode {
public:
    virtual ~PathNode() = default;

    virtual bool IsWalkable() const = 0;
    /// The extra cost of entering the cell, scaled by the grid's weighting influence.
    virtual float Weighting() const = 0;
    virtual Vec2 WorldPosition() const = 0;
    virtual PathDiagonals DiagonalMode() const = 0;
};
