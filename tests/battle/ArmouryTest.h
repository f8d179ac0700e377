#pragma once

#include "battle/BattleManager.h"
#include "city/StoreManager.h"
#include "support/game/MainGameTest.h"
#include "ui/UIManager.h"
#include "world/ExploreManager.h"
#include "world/MapManager.h"

#include <gmock/gmock.h>

namespace Deepward {

/// The main game in a city all of whose buttons are open, for the windows of battles and armaments.
class ArmouryTest : public MainGameTest {
protected:
    static constexpr int BREAD = 10;

    void SetUp() override;

    /// Enters the map with these heroes, one step left of a point of that id, and steps on it.
    void MarchTo(int pointId, const ItemDic& heroes);
    /// Waits until the battle has ended and every fade after it has cleared.
    void AwaitBattleEnd();

    template <class Window>
    static bool IsOpen() {
        return static_cast<bool>(UIManager::Instance().TryGetView<Window>());
    }
    static bool Shows(std::string_view what);
    static Team& Side(TeamTag tag) { return BattleManager::Instance().GetTeam(tag); }
    static MapManager& Maps() { return MapManager::Instance(); }
    static ExploreManager& Party() { return ExploreManager::Instance(); }
    static StoreManager& Store() { return StoreManager::Instance(); }
};

} // namespace Deepward
