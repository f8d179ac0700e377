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

private:
    Session& session_;
};

} // namespace Deepward::Campaign
