#pragma once

#include "rogue/TrialRoom.h"
#include "support/game/MainGameTest.h"

namespace Deepward {

class Explore_rougeManager;

/// A player whose city has just opened the trial, and the clicks that play one.
class TrialTest : public MainGameTest {
protected:
    /// A seed for runs that are prepared in the save record.
    static constexpr int SEED = 12345;

    void SetUp() override;

    static Explore_rougeManager& Run();
    static int Coins();
    /// Makes the save hold a run that stands before the lowest room of a kind, and gives that.
    static TrialRoom PrepareRunBefore(RoomType kind);

    /// From the city, at the first difficulty.
    void StartRun();
    void ResumeRun();
    void Enter(const TrialRoom& room);
    /// Waits until the fight that is starting has ended, whoever wins.
    void AwaitFight();
    /// Waits until the map takes clicks.
    void AwaitMap();
    /// Waits for the count-up, and then leaves the end panel.
    void LeaveEndPanel();
};

} // namespace Deepward
