#pragma once

#include "city/HeroManager.h"
#include "city/StoreManager.h"
#include "world/ExploreManager.h"
#include "world/MapManager.h"

namespace Deepward {

/// Short names for the managers that tests of the main game keep asking.
struct Managers {
    static MapManager& Maps() { return MapManager::Instance(); }
    static ExploreManager& Party() { return ExploreManager::Instance(); }
    static StoreManager& Store() { return StoreManager::Instance(); }
    static HeroManager& Roster() { return HeroManager::Instance(); }
};

} // namespace Deepward
