#pragma once

#include "campaign/Session.h"
#include "platform/base/Geometry.h"

namespace Deepward::Campaign {

/// The party's steps over the current map, and the bread that they take.
class Trail {
public:
    explicit Trail(Session& session) : session_(session) {}

    static int Distance(Cell from, Cell to);
    /// Whether the bread lasts for the way there and home.
    static bool IsInReach(Cell cell);
    /// The bread that the way home takes from here.
    static int BreadForTheWayHome();

    /// Goes round the city unless that is the goal, as stepping on it ends the expedition.
    void StepTowards(Cell goal);
    void WalkTo(Cell goal);
    void WalkHome();

private:
    void Step(Cell cell);

    Session& session_;
};

} // namespace Deepward::Campaign
