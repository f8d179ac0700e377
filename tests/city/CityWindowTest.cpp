/*
 * Puts the player into the city and gives the tests shortcuts that change stock and buildings
 * through the managers, without the windows.
 */
#include "CityWindowTest.h"

#include "city/BuildManager.h"
#include "config/BuildingDBManager.h"
#include "core/EventManager.h"
#include "core/TipKind.h"

namespace Deepward {

void CityWindowTest::SetUp() {
    MainGameTest::SetUp();
    EnterMainGame();
    // Tips with an item id are left out, so TakeTips returns plain messages only. Listening starts
    // after the city is entered, which keeps earlier tips out.
    const auto keepText = [this](const std::string& text, int itemId, TipKind /*kind*/) {
        if (itemId == 0) {
            tips_.push_back(text);
        }
    };
    EventManager::Instance().AddEventListener(
        EventEnum::OnTipRequest, Callback<std::string, int, TipKind>(&listener_, keepText));
}

void CityWindowTest::Build(std::initializer_list<int> buildingIds) {
    for (const int buildingId : buildingIds) {
        // The cost is added first so that Construct can spend it.
        StoreManager::Instance().Add(DB().BuildingDB->GetCost(buildingId));
        BuildManager::Instance().Construct(buildingId);
    }
}

void CityWindowTest::Stock(int itemId, int count) {
    StoreManager::Instance().Change(itemId, count - Held(itemId));
}

void CityWindowTest::Hold(std::string_view what, double seconds) {
    Play("wait 0.3");
    const Vec2 point = ScreenReader().Find(what).value().point.value();
    driver.Drag(point, point, seconds);
}

} // namespace Deepward
