#include "app/Application.h"
#include "driver/Driver.h"
#include "platform/story/Flowchart.h"
#include "services/BundleManager.h"
#include "support/TempDir.h"
#include "tower/DialogManager.h"
#include "tower/MapManager.h"

#include <benchmark/benchmark.h>

namespace {

constexpr Cell LANDING{5, 0};

/// A change of floor with both its saves, late in a game: every floor is in the file.
void TowerFloorChange(benchmark::State& state) {
    const TempDir dataDir;
    Driver driver;
    const Application application({.dataDir = dataDir.Path(), .serviceUrl = "", .serviceSeed = 1});
    driver.Wait(1);
    Runekeep::BundleManager::LoadScene("MainScene");
    driver.Wait(1);

    int floorNum = 0;
    const auto climb = [&] {
        floorNum = (floorNum + 1) % (MapManager::TOP_FLOOR + 1);
        MapManager::Instance()->LoadMap(floorNum, LANDING);
        DialogManager::Instance()->flowChat().StopAllBlocks();
        driver.RunFrames(1);
    };
    for (int visited = 0; visited <= MapManager::TOP_FLOOR; ++visited) {
        climb();
    }
    for (auto _ : state) {
        climb();
    }
}
BENCHMARK(TowerFloorChange)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
