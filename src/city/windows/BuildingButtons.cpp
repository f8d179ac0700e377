/*
 * Keeps the buttons of a city page in line with the state of their buildings. Init takes over the
 * list, wires the clicks, draws each button once and then listens for guide and red dot changes,
 * which redraw just the buildings concerned. The drawing is done in Refresh, which reads the
 * current state afresh and stores nothing.
 */
#include "city/windows/BuildingButtons.h"

#include "core/EventManager.h"
#include "core/GuideManager.h"
#include "core/RedDotManager.h"

#include <algorithm>

namespace Deepward {
namespace {

/// Lets a building that is not there yet sink into the landscape.
constexpr float LOCKED_ALPHA = 0.4F;

} // namespace

void BuildingButtons::Init(const Object& page, std::vector<Building> buildings) {
    buildings_ = std::move(buildings);
    for (const Building& building : buildings_) {
        building.button->Get<Label>("nameCom/nameText").SetText(building.name);
        // The click holds its own copies of the action and the guide, so it does not depend on the
        // loop variable.
        building.button->OnClick().Add(&page, [open = building.open, guide = building.guide] {
            open();
            GuideManager::Instance().FinishGuide(guide);
        });
        Refresh(building);
    }
    EventManager& bus = EventManager::Instance();
    // Both listeners capture this object, so it must stay in place for as long as the page lives.
    bus.AddEventListener(
        EventEnum::OnGuideStatusChange,
        Callback<GuideContent>(&page, [this](GuideContent guide) { OnGuideStatusChange(guide); }));
    bus.AddEventListener(
        EventEnum::OnNewRedDotRecordChange,
        Callback<RedDotType>(&page, [this](RedDotType type) { OnNewRedDotRecordChange(type); }));
}

// For changes that neither event reports, such as a new answer from hasWork. A button that is not
// in the list is ignored.
void BuildingButtons::RefreshBtn(const Button& button) const {
    for (const Building& building : buildings_) {
        if (building.button.Get() == &button) {
            Refresh(building);
        }
    }
}

void BuildingButtons::Refresh(const Building& building) {
    const GuideManager& guides = GuideManager::Instance();
    const bool unlocked = !guides.IsUnstart(building.guide);
    // Any one reason is enough for the dot. hasWork is optional and therefore tested for null
    // before the call.
    const bool dot = guides.IsExecuting(building.guide) ||
                     RedDotManager::Instance().HasNewRedDot(building.markers) ||
                     (building.hasWork != nullptr && building.hasWork());
    Button& button = *building.button;
    button.SetEnabled(unlocked);
    button.SetAlpha(unlocked ? 1 : LOCKED_ALPHA);
    button.Get("nameCom").SetVisible(unlocked);
    // The dot lies inside nameCom, so a locked building shows none even when this is true.
    button.Get("nameCom/redDot").SetVisible(dot);
}

void BuildingButtons::OnGuideStatusChange(GuideContent guide) const {
    for (const Building& building : buildings_) {
        if (building.guide == guide) {
            Refresh(building);
        }
    }
}

void BuildingButtons::OnNewRedDotRecordChange(RedDotType type) const {
    for (const Building& building : buildings_) {
        if (std::ranges::count(building.markers, type) > 0) {
            Refresh(building);
        }
    }
}

} // namespace Deepward
