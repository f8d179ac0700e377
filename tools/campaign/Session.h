#pragma once

#include "app/ServiceLink.h"
#include "campaign/Report.h"
#include "headless/HeadlessSession.h"

namespace Deepward::Campaign {

/// The running game with its service and a logged-in player, whose time goes into the report.
class Session : public HeadlessSession {
public:
    Session(const std::string& dataDir, std::uint32_t seed, double epoch);

    Report report;

    /// Time at the screen.
    void Play(int seconds);
    void PlayFrame();
    /// Closes the game, comes back later and takes what the city has made.
    void StayAway(int seconds);
    /// Plays on until the service has answered every request.
    void AwaitReplies();

private:
    void LogIn();
    void TakeOfflineYield();

    ServiceLink service_;
};

} // namespace Deepward::Campaign
