#pragma once

#include "campaign/Scout.h"
#include "campaign/Trail.h"

namespace Deepward::Campaign {

class BossHunt;

/// One trip out of the city: packs, runs a map's errands nearest first, and comes home.
class Expedition {
public:
    Expedition(Session& session, Scout& scout, BossHunt& bossHunt)
        : session_(session), scout_(scout), bossHunt_(bossHunt), trail_(session) {}

    /// The bread to set out with.
    static int Rations();

    void Run(int mapId);

private:
    void SetOut(int mapId);
    void TakePortalTo(int mapId);
    std::optional<Cell> NextErrand() const;
    void Visit();
    void Shop();
    void TakeCaptureReward();
    /// True when the last floor is won.
    bool ClimbPoint();
    bool FightFloor();
    void CollectLoot();
    void PassSeal();

    Session& session_;
    Scout& scout_;
    BossHunt& bossHunt_;
    Trail trail_;
    bool turnBack_ = false;
    bool fallen_ = false;
};

} // namespace Deepward::Campaign
