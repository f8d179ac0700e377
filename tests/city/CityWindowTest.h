#pragma once

#include "city/StoreManager.h"
#include "config/BuildingIds.h"
#include "config/DBManager.h"
#include "config/ItemIds.h"
#include "support/game/MainGameTest.h"

#include <gmock/gmock.h>

namespace Deepward {

/// A player who has just arrived in an empty city.
class CityWindowTest : public MainGameTest {
protected:
    static constexpr int WOOD = 30002;
    static constexpr int WHEAT = 30004;

    void SetUp() override;

    /// Puts up buildings without their cost.
    static void Build(std::initializer_list<int> buildingIds);
    static int Held(int itemId) { return StoreManager::Instance().GetItem(itemId); }
    /// Makes that the count in the warehouse.
    static void Stock(int itemId, int count);

    /// Keeps the pointer down on a node.
    void Hold(std::string_view what, double seconds);
    /// The text tips that were asked for since the last call.
    std::vector<std::string> TakeTips() { return std::exchange(tips_, {}); }

private:
    Object listener_;
    std::vector<std::string> tips_;
};

} // namespace Deepward
