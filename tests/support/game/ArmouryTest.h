#pragma once

#include "battle/BattleManager.h"
#include "support/game/IsOpen.h"
#include "support/game/MainGameTest.h"
#include "support/game/Managers.h"

#include <gmock/gmock.h>

namespace Deepward {

/// The main game in a city all of whose buttons are open, for the windows of battles and armaments.
class ArmouryTest : public MainGameTest, protected Managers {
protected:
    static constexpr int BREAD = 10;

    void SetUp() override;

    /// Enters the map with these heroes, one step left of a point of that id, and steps on it.
    void MarchTo(int pointId, const ItemDic& heroes);
    /// Waits until the battle has ended and every fade after it has cleared.
    void AwaitBattleEnd();

    static Team& Side(TeamTag tag) { return BattleManager::Instance().GetTeam(tag); }
};

} // namespace Deepward
