#pragma once

#include "rogue/TrialMap.h"

#include <functional>

namespace Deepward::Campaign {

/// Plays trial runs as a sensible player who looks one room ahead: camps first and elites last,
/// recruits until the team is full and then upgrades, and bread when a fight turns bad.
class TrialPlayer {
public:
    explicit TrialPlayer(std::function<void()> playFrame) : playFrame_(std::move(playFrame)) {}

    /// True when the last boss falls. The caller ends the run, which pays it out.
    bool Play(int difficulty) const;

private:
    bool ClearLayer() const;
    bool WinFight() const;

    std::function<void()> playFrame_;
};

} // namespace Deepward::Campaign
