/*
 * Searches a rectangular grid for the cheapest path with A*. BuildGrid copies the nodes into a
 * flat array, row by row, and the other methods turn cells into slots of that array and back.
 * FindPath spreads out from the start through CanStep, and Trace then follows the recorded
 * predecessors back from the end. Changes to the nodes themselves show only after another
 * BuildGrid.
 */
#include "platform/path/PathGrid.h"

#include <algorithm>
#include <limits>
#include <queue>

namespace {

constexpr int NO_SLOT = -1;
// The four straight steps, then the four diagonal ones.
constexpr Cell OFFSETS[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}};

// The straight-line distance never exceeds the length of the steps still needed, so the path found
// is the cheapest as long as weightings add no negative cost.
float Distance(Cell from, Cell to) {
    return (to - from).ToVec2().Length();
}

} // namespace

void PathGrid::BuildGrid(int width, int height,
                         const std::function<const PathNode&(Cell)>& nodeAt) {
    // Set before the loop, because IndexOf divides by the width: with a width of 4, slot 6 is the
    // cell {2, 1}.
    width_ = width;
    height_ = height;
    nodes_.clear();
    for (int slot = 0; slot < width * height; ++slot) {
        const PathNode& node = nodeAt(IndexOf(slot));
        nodes_.push_back(
            {node.IsWalkable(), node.Weighting(), node.WorldPosition(), node.DiagonalMode()});
    }
}

bool PathGrid::Contains(Cell index) const {
    // Both axes need checking: with a width of 4, {4, 0} would otherwise share slot 4 with {0, 1}.
    return index.x >= 0 && index.x < width_ && index.y >= 0 && index.y < height_;
}

PathResult PathGrid::FindPath(Cell start, Cell end) const {
    if (!IsReady()) {
        return {PathStatus::GridNotReady, {}};
    }
    if (!Contains(start) || !Contains(end)) {
        return {PathStatus::InvalidIndex, {}};
    }
    if (start == end) {
        return {PathStatus::SameStartEnd, {}};
    }

    using Candidate = std::pair<float, int>;
    // std::greater puts the lowest estimated total on top.
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
    std::vector<float> costs(nodes_.size(), std::numeric_limits<float>::infinity());
    std::vector<int> cameFrom(nodes_.size(), NO_SLOT);
    costs[SlotOf(start)] = 0;
    open.emplace(0, SlotOf(start));

    while (!open.empty()) {
        // A slot may be queued more than once when a cheaper way to it turns up. The outdated
        // entries stay and improve nothing when their turn comes.
        const int slot = open.top().second;
        const Cell here = IndexOf(slot);
        open.pop();
        // Tested when taken from the queue, not when added, since a cheaper way may still be found
        // in between. The start need not be walkable, but an end that is not gives NotFound.
        if (here == end) {
            return {PathStatus::Found, Trace(cameFrom, slot)};
        }
        for (const Cell offset : OFFSETS) {
            if (!CanStep(here, offset)) {
                continue;
            }
            const int next = SlotOf(here + offset);
            // A diagonal step into a cell of weighting 2, with an influence of 1, costs about 1.41
            // + 2 = 3.41. The start's own weighting is never paid.
            const float cost = costs[slot] + offset.ToVec2().Length() +
                               nodes_[next].weighting * weightingInfluence;
            if (cost < costs[next]) {
                costs[next] = cost;
                cameFrom[next] = slot;
                open.emplace(cost + Distance(here + offset, end), next);
            }
        }
    }
    return {PathStatus::NotFound, {}};
}

// Looks at each cell, walkable or not, so a position outside the grid still gets one. Ties go to
// the lowest slot.
Cell PathGrid::NearestIndex(Vec2 worldPosition) const {
    const auto nearest = std::ranges::min_element(nodes_, {}, [&](const GridNode& node) {
        return (node.worldPosition - worldPosition).Length();
    });
    return IsReady() ? IndexOf(static_cast<int>(nearest - nodes_.begin())) : INVALID_INDEX;
}

// Steps already passed are ignored, and a step outside a rebuilt, smaller grid counts as blocked.
// Diagonal rules are not checked again.
bool PathGrid::IsReachable(const Path& path) const {
    return std::all_of(path.Steps().begin() + static_cast<int>(path.Position()), path.Steps().end(),
                       [this](const Path::Step& step) { return IsOpen(step.index); });
}

bool PathGrid::CanStep(Cell from, Cell offset) const {
    if (!IsOpen(from + offset)) {
        return false;
    }
    if (offset.x == 0 || offset.y == 0) {
        return true;
    }
    // The rule of the cell being left decides, so a diagonal may be open in one direction only.
    const PathDiagonals own = nodes_[SlotOf(from)].diagonals;
    const bool allowed =
        own == PathDiagonals::UseGlobal ? allowDiagonals : own == PathDiagonals::Allowed;
    // No cutting of corners: from {2, 2} to {3, 3}, both {3, 2} and {2, 3} must be walkable.
    return allowed && IsOpen(from + Cell{offset.x, 0}) && IsOpen(from + Cell{0, offset.y});
}

Path PathGrid::Trace(const std::vector<int>& cameFrom, int endSlot) const {
    std::vector<Path::Step> steps;
    // The start keeps NO_SLOT because no way back to it costs less than 0, and that ends the loop.
    // The steps come out end first and are then reversed.
    for (int slot = endSlot; slot != NO_SLOT; slot = cameFrom[slot]) {
        steps.push_back({IndexOf(slot), nodes_[slot].worldPosition});
    }
    std::ranges::reverse(steps);
    return Path(std::move(steps));
}
