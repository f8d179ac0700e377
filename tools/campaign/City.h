#pragma once

#include "campaign/Session.h"
#include "campaign/Wish.h"

namespace Deepward::Campaign {

/// The city screen: tasks, buildings, tools, team strengthening, and work by hand.
class City {
public:
    explicit City(Session& session) : session_(session) {}

    void AddWishes(Wishes& wishes) const;
    void ClaimTaskRewards();
    /// Sacrifices and gathers, at an easy rate.
    void WorkByHand(int seconds);

    static bool AreTasksDone();
    /// Whether the chain of tasks has come as far as this point.
    static bool HaveTasksReached(int pointId);

private:
    Session& session_;
};

} // namespace Deepward::Campaign
