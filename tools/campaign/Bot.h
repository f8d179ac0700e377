#pragma once

#include "campaign/BossHunt.h"
#include "campaign/City.h"
#include "campaign/Scout.h"
#include "campaign/SealCheck.h"
#include "campaign/Smith.h"
#include "campaign/Supply.h"

namespace Deepward::Campaign {

/// A steady player of the main game. It buys whatever is soonest paid for, goes out whenever there
/// is something to do, and otherwise sets the workers to its next wishes and waits. It takes on a
/// seal when it has all else that the map offers.
class Bot {
public:
    Bot(Session& session, SealCheck& sealCheck)
        : session_(session), sealCheck_(sealCheck), city_(session), bossHunt_(session) {}

    /// Plays until that map is open or, without one, to the end. Throws when it is stuck.
    void Play(std::optional<int> untilMap);
    /// Starts a trial run at the first difficulty, passes that many rooms and goes back to the
    /// city, leaving the run open and saved. Throws when the trial is shut or a fight is lost.
    void StopInATrial(int rooms);

private:
    /// A wish, and what it takes with the warehouse as it is.
    struct Plan {
        Wish wish;
        Supply supply;
    };

    std::vector<std::string> GoalsLeft() const;
    void TakeTurn();
    void MakePlans();
    void AddPlans(const Wishes& wishes);
    bool TryFulfilAWish();
    bool TryExpedition();
    bool TryTrial();
    void WaitForWork();
    /// Puts them to the rations and the soonest plans, enough for that long, and gives that work.
    Supply SetWorkers(int seconds);
    void FailIfStuck() const;

    Session& session_;
    SealCheck& sealCheck_;
    City city_;
    Smith smith_;
    Scout scout_;
    BossHunt bossHunt_;
    /// Those that the city can pay for in time, the soonest first.
    std::vector<Plan> plans_;
    int lastTrialMap_ = 0;
};

} // namespace Deepward::Campaign
