/*
 * Finds the newest open map and gates the city's buttons by the state of the guide.
 */
#include "campaign/Game.h"

#include "core/GuideManager.h"
#include "platform/base/Error.h"

namespace Deepward::Campaign {

// Counts up from 1 and stops at the first locked map, so one open beyond a gap is ignored.
int NewestMap() {
    int mapId = 1;
    while (World().HasUnlockMap(mapId + 1)) {
        ++mapId;
    }
    return mapId;
}

bool IsOffered(GuideContent button) {
    return !GuideManager::Instance().IsUnstart(button);
}

void Press(GuideContent button) {
    if (!IsOffered(button)) {
        Fail("the city does not show button {} yet", static_cast<int>(button));
    }
    GuideManager::Instance().FinishGuide(button);
}

} // namespace Deepward::Campaign
