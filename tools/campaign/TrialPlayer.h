#pragma once

#include "rogue/TrialMap.h"
#include "rogue/TrialRun.h"

#include <functional>

namespace Deepward::Campaign {

/// Plays trial runs as a sensible player who looks one room ahead: camps first and elites last,
/// recruits until the team is full and then upgrades, and bread when a fight turns bad.
class TrialPlayer {
public:
    explicit TrialPlayer(std::function<void()> playFrame) : playFrame_(std::move(playFrame)) {}

    static constexpr int ALL_ROOMS = TrialRun::LAYER_COUNT * TrialMap::MAX_LEVEL;

    /// Starts a run and passes that many rooms, or all of them. True unless a fight is lost. A run
    /// cut short stays open; otherwise the caller ends it, which pays it out.
    bool Play(int difficulty, int rooms = ALL_ROOMS) const;

private:
    /// True unless a fight is lost.
    bool PassRoom(const TrialMap& map, const TrialRoom& room) const;
    bool WinFight() const;

    std::function<void()> playFrame_;
};

} // namespace Deepward::Campaign
