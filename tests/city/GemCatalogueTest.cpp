/*
 * Checks which gem goods are listed and what a purchase grants, using a small catalogue parsed
 * from JSON and the real map and stock state.
 */
#include "city/GemCatalogue.h"

#include "CityWindowTest.h"
#include "core/CommonSetting.h"
#include "world/MapManager.h"

#include <nlohmann/json.hpp>

namespace Deepward {
namespace {

using testing::ElementsAre;
using GemGoods = CityWindowTest;

// Ids 1 to 3 share an effect type and form a series with the conditions 2, 5 and 9. An empty
// condition or one that is not a number is never met in these tests.
constexpr char GOODS[] = R"({"gem": [
    {"id": 1, "effectType": "30001", "condition": "2"},
    {"id": 2, "effectType": "30001", "condition": "5"},
    {"id": 3, "effectType": "30001", "condition": "9"},
    {"id": 4, "effectType": "30001", "condition": ""},
    {"id": 5, "effectType": "32052", "condition": "32051", "limit": -1, "effectNum": 1},
    {"id": 6, "effectType": "30002", "condition": "soon"},
    {"id": 7, "effectType": "30001:500|30027:10", "condition": "32052", "effectNum": 30}]})";

std::vector<int> ListedIds() {
    const GemCatalogue catalogue(Json::parse(GOODS));
    std::vector<int> ids;
    for (const GEM_SHOP_STRUCT& good : catalogue.Goods()) {
        if (catalogue.IsListed(good)) {
            ids.push_back(good.id);
        }
    }
    return ids;
}

TEST_F(GemGoods, ASeriesShowsItsFurthestStepAndOthersWaitForTheirItem) {
    MapManager::Instance().UnlockMap(CommonSetting::SPECIAL_MAP_ID);
    EXPECT_THAT(ListedIds(), ElementsAre());
    // Map 6 satisfies 2 and 5 but not 9, so id 2 stands for the series and hides id 1. The special
    // map alone had satisfied none of them.
    MapManager::Instance().UnlockMap(6);
    EXPECT_THAT(ListedIds(), ElementsAre(2));
    Stock(32051, 1);
    EXPECT_THAT(ListedIds(), ElementsAre(2, 5));
}

TEST_F(GemGoods, ATreasureIsSoldOnceAndABundlesEnergyIsItsEffectNum) {
    const GemCatalogue catalogue(Json::parse(GOODS));
    const GEM_SHOP_STRUCT& treasure = catalogue.Goods().at(4);
    EXPECT_TRUE(GemCatalogue::IsPurchasable(treasure));
    GemCatalogue::Grant(treasure);
    EXPECT_FALSE(GemCatalogue::IsPurchasable(treasure));

    // The bundle names 10 of item 30027, but its effectNum of 30 is what arrives as energy.
    GemCatalogue::Grant(catalogue.Goods().back());
    EXPECT_EQ(Held(ItemIds::COIN), 500);
    EXPECT_EQ(Held(ItemIds::ENERGY), 30);
}

} // namespace
} // namespace Deepward
