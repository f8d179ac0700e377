/*
 * Times one floor change in each of two tower scenes, run in the full application. The scene is
 * loaded and every floor visited before the timed loop, which then goes on round the same floors
 * with the same step.
 */
#include "app/Application.h"
#include "driver/Driver.h"
#include "platform/story/Flowchart.h"
#include "services/BundleManager.h"
#include "support/TempDir.h"
#include "tower/MapManager.h"
#include "tower/board/StoryBridge.h"
#include "tower/board/TowerGame.h"
#include "tower50/Ashgrove_MapManager.h"

#include <benchmark/benchmark.h>

namespace {

constexpr Cell LANDING{5, 0};

/// A change of floor with both its saves, late in a game: every floor is in the file.
void TowerFloorChange(benchmark::State& state, const char* scene, int lowestFloor, int topFloor) {
    const TempDir dataDir;
    Driver driver;
    const Application application({.dataDir = dataDir.Path(), .serviceUrl = "", .serviceSeed = 1});
    driver.Wait(1);
    TowerGame::isNewGame = true;
    Runekeep::BundleManager::LoadScene(scene);
    driver.Wait(1);

    int floorNum = lowestFloor;
    const auto climb = [&] {
        // Goes up one floor and wraps from the top to the lowest: floors 0 to 3, starting at 0,
        // give 1, 2, 3, 0.
        floorNum = floorNum == topFloor ? lowestFloor : floorNum + 1;
        FloorKeeper::Instance()->LoadMap(floorNum, LANDING);
        StoryBridge::Instance()->flowChat().StopAllBlocks();
        driver.RunFrames(1);
    };
    // Makes as many climbs as there are floors, so each is loaded once and the timed loop starts
    // from the lowest again.
    for (int visited = lowestFloor; visited <= topFloor; ++visited) {
        climb();
    }
    for (auto _ : state) {
        climb();
    }
}
BENCHMARK_CAPTURE(TowerFloorChange, 24, "MainScene", 0, MapManager::TOP_FLOOR)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(TowerFloorChange, 50, "Ashgrove_MainScene", Ashgrove_MapManager::LOWEST_FLOOR,
                  Ashgrove_MapManager::TOP_FLOOR)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
