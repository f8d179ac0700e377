#pragma once

#include "city/HeroManager.h"
#include "city/StoreManager.h"
#include "config/ItemIds.h"
#include "support/game/MainGameTest.h"
#include "ui/UIManager.h"
#include "world/ExploreManager.h"
#include "world/MapManager.h"

namespace Deepward {

/// The main game, entered in the city of a new player who has some recruits and bread. Its first
/// map holds nothing but the city, until a test puts a point in the party's way.
class WorldTest : public MainGameTest {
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

    template <class Window>
    static bool IsOpen() {
        return static_cast<bool>(UIManager::Instance().TryGetView<Window>());
    }
    static Cell OffCentre() { return Maps().CurPos() - Maps().CurMap().CenterPoint(); }
    static MapManager& Maps() { return MapManager::Instance(); }
    static ExploreManager& Party() { return ExploreManager::Instance(); }
    static StoreManager& Store() { return StoreManager::Instance(); }
    static HeroManager& Roster() { return HeroManager::Instance(); }
};

} // namespace Deepward
