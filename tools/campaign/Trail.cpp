/*
 * Moves the party one cell at a time and reckons the bread for it. Distances count steps along
 * rows and columns, as there are no diagonal moves. WalkTo() and WalkHome() repeat StepTowards(),
 * which picks a neighbouring cell, and Step() makes the move and plays the frames that it takes.
 */
#include "campaign/Trail.h"

#include "campaign/Game.h"
#include "platform/base/Error.h"
#include "platform/base/Time.h"

#include <algorithm>

namespace Deepward::Campaign {
namespace {

constexpr Cell DIRECTIONS[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr int FRAMES_PER_STEP = Time::FRAMES_PER_SECOND / 2;
/// For going round the city.
constexpr int SPARE_STEPS = 2;

Cell Home() {
    return World().CurMap().CenterPoint();
}

} // namespace

int Trail::Distance(Cell from, Cell to) {
    return std::abs(from.x - to.x) + std::abs(from.y - to.y);
}

bool Trail::IsInReach(Cell cell) {
    // With 5 bread at 2 steps each, 10 steps are allowed: 3 there, 4 home and 2 spare make 9 and
    // are in reach.
    const int steps = Distance(World().CurPos(), cell) + Distance(cell, Home()) + SPARE_STEPS;
    return steps <= Party().Food() * Limit(OutsideType::Meal);
}

int Trail::BreadForTheWayHome() {
    // The extra bread covers the remainder of the division: 7 steps at 3 a bread give 2 + 1 = 3.
    return Distance(World().CurPos(), Home()) / Limit(OutsideType::Meal) + 1;
}

void Trail::StepTowards(Cell goal) {
    std::vector<Cell> neighbours;
    for (const Cell direction : DIRECTIONS) {
        const Cell cell = World().CurPos() + direction;
        if (!World().CurMap().OutOfMap(cell) && (cell != Home() || goal == Home())) {
            neighbours.push_back(cell);
        }
    }
    const auto stepsLeft = [goal](Cell cell) {
        // True when the city lies on the straight line between cell and goal, as (3, 0) does
        // between (2, 0) and (5, 0). A sidestep leaves the party two steps farther from the goal
        // than the step ahead would, so the penalty of three makes it turn off the line. Equal
        // cells go to the first in DIRECTIONS.
        const bool isBehindTheCity =
            goal != Home() && (cell.x == goal.x || cell.y == goal.y) &&
            Distance(cell, Home()) + Distance(Home(), goal) == Distance(cell, goal);
        return Distance(cell, goal) + (isBehindTheCity ? SPARE_STEPS + 1 : 0);
    };
    Step(std::ranges::min(neighbours, {}, stepsLeft));
}

void Trail::WalkTo(Cell goal) {
    while (World().CurPos() != goal) {
        StepTowards(goal);
    }
}

void Trail::WalkHome() {
    // A portal sets the party down on the city's cell, which takes it in only when stepped on.
    if (World().Citin()) {
        // Leaves the city's cell, so that WalkTo() has a step back onto it to make.
        StepTowards(Home());
    }
    WalkTo(Home());
    World().TriggerPoint();
}

void Trail::Step(Cell cell) {
    if (!World().TryMoveTo(cell)) {
        Fail("the party has starved on map {}", World().CurMapId());
    }
    for (int frame = 0; frame < FRAMES_PER_STEP; ++frame) {
        session_.PlayFrame();
    }
}

} // namespace Deepward::Campaign
