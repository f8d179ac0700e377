#pragma once

#include "platform/path/Path.h"
#include "platform/path/PathNode.h"

#include <functional>
#include <vector>

enum class PathStatus { Found, SameStartEnd, NotFound, InvalidIndex, GridNotReady };

struct PathResult {
    PathStatus status = PathStatus::NotFound;
    /// From the start cell to the end cell, when one was found.
    Path path;
};

/// A rectangular grid and the A* search over it.
class PathGrid {
public:
    static constexpr Cell INVALID_INDEX{-1, -1};

    /// Entering a cell costs its distance plus its weighting times this.
    float weightingInfluence = 1;
    /// For the cells that have no rule of their own.
    bool allowDiagonals = false;

    /// Copies what the search needs from each node.
    void BuildGrid(int width, int height, const std::function<const PathNode&(Cell)>& nodeAt);
    bool IsReady() const { return !nodes_.empty(); }
    bool Contains(Cell index) const;

    PathResult FindPath(Cell start, Cell end) const;
    /// INVALID_INDEX while there is no grid.
    Cell NearestIndex(Vec2 worldPosition) const;
    /// Whether the steps still ahead are all walkable.
    bool IsReachable(const Path& path) const;

private:
    struct GridNode {
        bool walkable;
        float weighting;
        Vec2 worldPosition;
        PathDiagonals diagonals;
    };

    int SlotOf(Cell index) const { return index.y * width_ + index.x; }
    Cell IndexOf(int slot) const { return {slot % width_, slot / width_}; }
    bool IsOpen(Cell index) const { return Contains(index) && nodes_[SlotOf(index)].walkable; }
    bool CanStep(Cell from, Cell offset) const;
    Path Trace(const std::vector<int>& cameFrom, int endSlot) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<GridNode> nodes_;
};
