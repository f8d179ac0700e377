#pragma once

#include "campaign/Session.h"

#include <functional>

namespace Deepward::Campaign {

class BossHunt {
public:
    explicit BossHunt(Session&) {}
    int DueMap() const { return 0; }
    void Challenge(const std::function<void()>&) {}
    void ClaimReward() {}
    int Kills() const { return 1; }
};

} // namespace Deepward::Campaign
