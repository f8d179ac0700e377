#pragma once

#include "platform/engine/Node.h"
#include "platform/path/PathNode.h"

/// One cell of the board as the path finder sees it.
struct GameTile : PathNode {
    bool walkable = true;
    /// Above 0 when something stands here.
    float weighting = 0;
    Vec2 worldPosition;
    Cell index;
    /// What the hero would run into. Stairs have a weighting but no entity.
    Handle<Node> Entity;

    bool IsWalkable() const override { return walkable; }
    float Weighting() const override { return weighting; }
    Vec2 WorldPosition() const override { return worldPosition; }
    PathDiagonals DiagonalMode() const override { return PathDiagonals::UseGlobal; }
};
