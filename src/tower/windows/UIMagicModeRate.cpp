/*
 * Offers one button per rate and stores the chosen one in GameManager.
 */
#include "tower/windows/UIMagicModeRate.h"

#include "platform/base/Log.h"
#include "platform/ui/Button.h"
#include "services/EventManager.h"
#include "tower/GameManager.h"

namespace {

constexpr int RATES[] = {100, 70, 50};

} // namespace

void UIMagicModeRate::Start() {
    std::vector<Handle<Button>> buttons;
    // The layout needs a button for each rate, such as "Rate70".
    for (const int rate : RATES) {
        buttons.emplace_back(
            Bind("Rate" + std::to_string(rate), {this, [this, rate] { SelectOne(rate); }}));
    }
    FocusOn(buttons);
    HoldHero();
    RaisePad();
    PopIn();
}

void UIMagicModeRate::SelectOne(int rate) {
    Log::Info("Select rate: {}", rate);
    // Stored before the event, whose listeners may read it while redrawing.
    GameManager::Instance()->magicModeRate = rate;
    EventManager::Instance().TriggerEvent("OnFloorChanged");
    PopOut();
}
