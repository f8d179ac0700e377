#pragma once

#include "platform/base/Geometry.h"

#include <vector>

/// A way across a grid and how far along it a walker has come. It holds its own copy of each
/// step, so the grid may be rebuilt under it.
class Path {
public:
    struct Step {
        Cell index;
        Vec2 worldPosition;
    };

    Path() = default;
    explicit Path(std::vector<Step> steps) : steps_(std::move(steps)) {}

    const std::vector<Step>& Steps() const { return steps_; }
    /// The step being walked towards.
    const Step& Current() const { return steps_.at(position_); }
    const Step& Next() const { return steps_.at(position_ + 1); }
    const Step& Last() const { return steps_.at(steps_.size() - 1); }
    std::size_t Position() const { return position_; }
    bool IsAtLast() const { return position_ + 1 >= steps_.size(); }
    void Advance() { ++position_; }

private:
    std::vector<Step> steps_;
    std::size_t position_ = 0;
};
