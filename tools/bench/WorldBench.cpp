#include "BenchGame.h"
#include "BriefRun.h"
#include "FrameTimes.h"
#include "world/ExploreManager.h"
#include "world/MapManager.h"

#include "config/ItemIds.h"

#include <benchmark/benchmark.h>

namespace Deepward {
namespace {

constexpr int LARGEST_MAP = 13;

/// A frame of logic and its picture while the party paces to and fro, with the fog cleared that far
/// around the city.
void WalkLargestMap(benchmark::State& state) {
    BenchGame game;
    Driver& driver = game.driver;
    MapManager& maps = MapManager::Instance();
    maps.SetMap(LARGEST_MAP, true, true);
    const Cell city = maps.CurPos();
    maps.CurMap().ClearFog(city, static_cast<int>(state.range(0)));
    // No point touches the city.
    maps.MoveTo(city + Cell{0, 1});
    ExploreManager::Instance().AddCarry(ItemIds::FOOD, 1000);
    game.SaveAndEnter();

    FrameTimes times(driver);
    for (auto _ : state) {
        const bool goesRight = maps.CurPos().x == city.x;
        OffscreenHost::PostKey("Right", goesRight);
        OffscreenHost::PostKey("Left", !goesRight);
        driver.RunFrames(1);
    }
    times.Report(state);
    if (ExploreManager::Instance().Food() == 1000) {
        state.SkipWithError("the party did not walk");
    }
}
BENCHMARK(WalkLargestMap)
    ->Arg(2)
    ->Arg(15)
    ->Iterations(BriefRun::Iterations(1000))
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Deepward
