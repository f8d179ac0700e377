#pragma once

#include "core/TeamTag.h"
#include "platform/base/Object.h"

#include <functional>
#include <optional>

namespace Deepward::Campaign {

/// Plays the battle that has been set up, in automatic mode, by what the battle window shows.
class Fight : public Object {
public:
    struct Tactics {
        /// The bread that is not to be eaten.
        int breadToKeep = 0;
        bool mayFlee = false;
    };

    explicit Fight(Tactics tactics);

    /// Gives the winner, which is Draw after fleeing. The sides stay readable.
    TeamTag Run(const std::function<void()>& playFrame);
    /// How many times faster than the enemy the team was wearing down.
    double Shortfall() const;

private:
    void Steer();
    bool IsHopeless() const;

    Tactics tactics_;
    int hardestBlow_ = 0;
    std::optional<TeamTag> winner_;
};

} // namespace Deepward::Campaign
