/*
 * Checks the fog of war and the placing of points on maps. The fog tests work on a small hand-made
 * map with an open square round {4, 4}, so cleared cells and edges can be listed exactly. The
 * generator tests run many seeds and compare each map with its configured requests, because
 * placement is random.
 */
#include "config/DBManager.h"
#include "config/TerrainDBManager.h"
#include "core/CommonSetting.h"
#include "platform/base/Random.h"
#include "support/rules/RulesTest.h"
#include "world/MapGenerator.h"

#include <set>

namespace Deepward {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int CITY = 100;
constexpr int CAMP = 121;

using MapDataTest = RulesTest;

MapData FoggyMap(Cell size) {
    return {size,
            MapData::Terrain(size.x, std::vector<int>(size.y)),
            {},
            true,
            MapData::Sight{{4, 4}, 1}};
}

TEST_F(MapDataTest, AStepClearsTheLineAtTorchDistance) {
    MapData map = FoggyMap({9, 9});
    // The step goes right to x = 5, so a torch of 1 clears the column x = 6 from y = 3 to 5. The
    // new edges are the two cells beyond its ends and the column x = 7 from y = 2 to 6.
    const FogChange right = map.ClearFogByDirection({4, 4}, {5, 4}, 1);
    EXPECT_THAT(right.cleared, ElementsAre(Cell{6, 3}, Cell{6, 4}, Cell{6, 5}));
    EXPECT_THAT(right.newEdges, ElementsAre(Cell{6, 2}, Cell{6, 6}, Cell{7, 2}, Cell{7, 3},
                                            Cell{7, 4}, Cell{7, 5}, Cell{7, 6}));
    EXPECT_THAT(map.ClearFogByDirection({4, 4}, {5, 4}, 1).cleared, IsEmpty());
    // With down as the direction the line lies at y = 0 and spans x = -1 to 1; the cell at -1 is
    // off the map and dropped.
    EXPECT_THAT(map.ClearFogByDirection({0, 1}, {0, 1}, 1).cleared,
                ElementsAre(Cell{1, 0}, Cell{0, 0}))
        << "standing still counts as down";

    // The line would lie at x = 7 + 2 = 9, while the last column is 8.
    const FogChange offTheMap = map.ClearFogByDirection({6, 8}, {7, 8}, 2);
    EXPECT_THAT(offTheMap.cleared, IsEmpty());
    EXPECT_THAT(offTheMap.newEdges, IsEmpty());
}

TEST_F(MapDataTest, SightEdgesBorderOnlyTheAreaThatThePartyIsIn) {
    MapData map = FoggyMap({9, 9});
    map.ClearFog({0, 0}, 0);
    EXPECT_THAT(map.InitSightEdges({0, 0}), ElementsAre(Cell{0, 1}, Cell{1, 0}));
    // The open 3 by 3 square has three foggy neighbours on each of its four sides; corners do not
    // count.
    EXPECT_EQ(map.InitSightEdges({4, 4}).size(), 12U);
    EXPECT_THAT(map.InitSightEdges({8, 8}), ElementsAre(Cell{8, 8}));

    MapData huge = FoggyMap({400, 400});
    huge.ClearFog({0, 0}, 400);
    EXPECT_THAT(huge.InitSightEdges({4, 4}), IsEmpty());
}

void ExpectWellPlaced(const MapData& map, const std::vector<PointRequest>& requests) {
    ASSERT_EQ(map.points.size(), requests.size());
    auto request = requests.begin();
    for (const auto& [cell, pointId] : map.points) {
        const Cell offset = cell - map.CenterPoint();
        // The points must come in the order of the requests, at the requested number of steps from
        // the centre. The sizes were compared first, so the iterator cannot run past the end.
        ASSERT_EQ((PointRequest{std::abs(offset.x) + std::abs(offset.y), pointId}), *request++);
        ASSERT_FALSE(map.OutOfMap(cell));
        for (const auto& [other, otherId] : map.points) {
            ASSERT_TRUE(other == cell || std::abs(other.x - cell.x) > 1 ||
                        std::abs(other.y - cell.y) > 1);
        }
    }
}

TEST_F(MapDataTest, EveryShippedMapGeneratesWithAllItsPoints) {
    std::vector<int> mapIds = {CommonSetting::SPECIAL_MAP_ID};
    for (int mapId = 1; DB().MapDB->IsMapId(mapId); ++mapId) {
        mapIds.push_back(mapId);
    }
    for (const int mapId : mapIds) {
        std::set<int> grades;
        for (int seed = 0; seed < 200; ++seed) {
            Random::Seed(seed);
            const MapData map = MapGenerator::GenerateMap(mapId);
            // An ASSERT leaves just the helper function, so this wrapper is needed to stop the
            // test as well.
            ASSERT_NO_FATAL_FAILURE(ExpectWellPlaced(map, DB().MapDB->GetPoint(mapId)))
                << "map " << mapId << ", seed " << seed;
            ASSERT_EQ(map.points.at(map.CenterPoint()), CITY);
            for (const auto& column : map.terrain) {
                grades.insert(column.begin(), column.end());
            }
        }
        // The highest grade must have a tile name, and over all seeds there must be as many
        // different grades as names.
        EXPECT_LT(*grades.rbegin(), std::ssize(DB().TerrainDB->GetTerrainNames(mapId)));
        EXPECT_EQ(grades.size(), DB().TerrainDB->GetTerrainNames(mapId).size())
            << "map " << mapId << " never shows one of its tiles";
    }
}

TEST_F(MapDataTest, APointAddedLaterIsNeverLocked) {
    constexpr int LOCKED_LAIR = 124;
    MapData map = MapGenerator::GenerateMap({9, 9}, {1}, 100, {{0, LOCKED_LAIR}});
    const Cell added = MapGenerator::AddEachPoint(map, {3, LOCKED_LAIR}).value();
    EXPECT_EQ(map.pointStatus.at(map.CenterPoint()), PointStatus::Locked);
    EXPECT_EQ(map.pointStatus.at(added), PointStatus::Default);
}

TEST_F(MapDataTest, APointWithNoRoomIsLoggedAndLeftOut) {
    // At distance 1 the camp would touch the city, which the spacing rule forbids, so that request
    // fails and the other two are placed.
    const auto points = MapGenerator::GeneratedPoint({{0, CITY}, {1, CAMP}, {3, CAMP}}, {9, 9});
    EXPECT_EQ(points.size(), 2U);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("no room for point 121")));
}

} // namespace

} // namespace Deepward
