#pragma once

#include "campaign/Session.h"

#include <functional>

namespace Deepward::Campaign {

/// Spends each day's free challenges on the weakest world boss that the bot has not killed yet.
class BossHunt {
public:
    explicit BossHunt(Session& session) : session_(session) {}

    /// The map to go to; 0 while there is no chance left, or no boss that the team has outgrown.
    int DueMap() const;
    /// On the boss's point. Calls back after each fight, whose loot then lies ready.
    void Challenge(const std::function<void()>& collectLoot);
    /// In the city.
    void ClaimReward();
    /// Those that the service has paid a reward for.
    int Kills() const { return mapId_ - FIRST_MAP; }

private:
    /// Map 1 has no portal, so its boss is out of the way.
    static constexpr int FIRST_MAP = 2;

    Session& session_;
    int mapId_ = FIRST_MAP;
    double nextPeriod_ = 0;
    bool hasFought_ = false;
};

} // namespace Deepward::Campaign
