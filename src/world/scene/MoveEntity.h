#pragma once

#include "world/scene/Entity.h"

#include <deque>

namespace Deepward {

/// An entity that glides from cell to cell.
class MoveEntity : public Entity {
public:
    /// Seconds a step.
    static constexpr float moveTime = 0.3F;

    /// How high it hops during a step.
    float jumpHeight = 0;
    /// The cells still to walk.
    std::deque<Cell> path;

    using Entity::Entity;

    void OnUpdate() override;
    /// Its cell changes at once, and its node follows.
    virtual void MoveTo(Cell cell);
    virtual void Stop() { path.clear(); }
    bool IsMoving() const { return _isMoving; }

protected:
    /// Where its node is going; none until it is shown.
    std::optional<Vec2> movePoint;
    bool _isMoving = false;
};

} // namespace Deepward
