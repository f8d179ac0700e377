#pragma once

#include "city/OutsideManager.h"
#include "city/StoreManager.h"
#include "config/DBManager.h"
#include "core/Counts.h"
#include "core/GuideContent.h"
#include "world/ExploreManager.h"
#include "world/MapManager.h"

/// Short ways to what every part of the bot asks of the game.
namespace Deepward::Campaign {

inline StoreManager& Store() {
    return StoreManager::Instance();
}

inline MapManager& World() {
    return MapManager::Instance();
}

inline ExploreManager& Party() {
    return ExploreManager::Instance();
}

inline int Limit(OutsideType facility) {
    return OutsideManager::Instance().GetOpenMax(facility);
}

/// The furthest map of the campaign that is open.
int NewestMap();

/// Whether the city shows this button.
bool IsOffered(GuideContent button);
/// Throws when the city does not show this button.
void Press(GuideContent button);

} // namespace Deepward::Campaign
