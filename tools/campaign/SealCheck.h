#pragma once

#include "campaign/Session.h"

#include <string>

namespace Deepward::Campaign {

/// Measures whether growth matters. It keeps the game as it was at the fall of each seal, and
/// afterwards sends each of those teams against the guardian of the seal two maps on.
class SealCheck {
public:
    explicit SealCheck(Session& session) : session_(session) {}
    ~SealCheck();

    /// In the city, after each expedition.
    void KeepIfASealFell();
    /// Fills in the report. The saved game is left as it is; the running one is spent.
    void Measure();

private:
    /// Of many fights, each with all the bread that the team could carry.
    int WinPercent(const std::string& saveName, int mapId);

    Session& session_;
    int kept_ = 0;
};

} // namespace Deepward::Campaign
