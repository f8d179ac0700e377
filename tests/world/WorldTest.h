#pragma once

#include "config/ItemIds.h"
#include "support/game/IsOpen.h"
#include "support/game/MainGameTest.h"
#include "support/game/Managers.h"

namespace Deepward {

/// The main game, entered in the city of a new player who has some recruits and bread. Its first
/// map holds nothing but the city, until a test puts a point in the party's way.
class WorldTest : public MainGameTest, protected Managers {
protected:
    static constexpr int RECRUIT = 10000;
    static constexpr int RECRUITS = 3;
    static constexpr int BREAD = 40;

    void SetUp() override;

    /// Opens the first page of packing.
    void BeginPacking();
    /// Leaves the city through both pages.
    void SetOut(int bread = 10, int heroId = RECRUIT);
    /// One step by a key, and time for what it opens.
    void Step(const std::string& key, int times = 1);
    /// Puts a point to the party's right and steps on it.
    void StepOn(int pointId, PointStatus status = PointStatus::Default);

    static Cell OffCentre() { return Maps().CurPos() - Maps().CurMap().CenterPoint(); }
};

} // namespace Deepward
