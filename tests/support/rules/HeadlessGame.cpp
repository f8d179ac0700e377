/*
 * Short cuts for rules tests, which work straight on the managers' shared instances. They pay for
 * what they do by adding the cost or the goods to the store first, so a test need not earn them.
 */
#include "support/rules/HeadlessGame.h"

#include "city/BuildManager.h"
#include "city/HeroManager.h"
#include "city/StoreManager.h"
#include "config/BuildingDBManager.h"
#include "config/DBManager.h"
#include "platform/base/Error.h"
#include "world/BagManager.h"
#include "world/MapManager.h"

namespace Deepward {

// TempDir is the first base class, so the folder exists before the session is built on it and is
// removed only after the session has ended.
HeadlessGame::HeadlessGame() : HeadlessSession(TempDir::Path(), 1, EPOCH) {}

void HeadlessGame::Build(int buildingId) {
    StoreManager::Instance().Add(DB().BuildingDB->GetCost(buildingId));
    BuildManager::Instance().Construct(buildingId);
}

void HeadlessGame::SetOut(const ItemDic& items, const ItemDic& heroes) {
    auto& bag = BagManager::Instance();
    bag.Repick();
    for (const auto& [itemId, count] : items) {
        StoreManager::Instance().Add(itemId, count);
        // The flag tells the bag whether the id is an item's, true here, or a hero's, false below.
        bag.Add(itemId, true, count);
    }
    for (const auto& [heroId, count] : heroes) {
        HeroManager::Instance().Add(heroId, count);
        bag.Add(heroId, false, count);
    }
    MapManager::Instance().AccessCity(false, true, BackCityReasonEnum::None);
}

void HeadlessGame::GoTo(int pointId) {
    auto& world = MapManager::Instance();
    for (const auto& [cell, id] : world.CurMap().points) {
        if (id == pointId) {
            world.MoveTo(cell);
            return;
        }
    }
    // Reached only when no point of the current map has the id; the message names both.
    Fail("map {} has no point {}", world.CurMapId(), pointId);
}

} // namespace Deepward
