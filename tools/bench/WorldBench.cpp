#include "app/Application.h"
#include "app/save/MainSaveCodec.h"
#include "core/save/SaveManager.h"
#include "driver/Driver.h"
#include "platform/base/Device.h"
#include "services/BundleManager.h"
#include "support/TempDir.h"
#include "world/ExploreManager.h"
#include "world/MapManager.h"

#include "config/ItemIds.h"

#include <benchmark/benchmark.h>

namespace Deepward {
namespace {

constexpr int LARGEST_MAP = 13;

void SaveAndEnterMainGame(Driver& driver) {
    SaveManager::Instance().Save(SaveManager::AUTO_SAVE_NAME);
    BundleManager::LoadScene("MainScene", "Scenes");
    driver.Wait(3);
}

/// A frame of logic and its picture while the party paces to and fro, with the fog cleared that far
/// around the city.
void WalkLargestMap(benchmark::State& state) {
    const TempDir dataDir;
    Driver driver;
    const Application application({.dataDir = dataDir.Path(), .serviceUrl = "", .serviceSeed = 1});
    driver.Wait(1);
    SaveManager::Instance().SetCodec(MainSaveCodec());
    SaveManager::Instance().Init();
    Saved().applicationVersion = Saved().lastApplicationVersion = Device::AppVersion();
    SaveAndEnterMainGame(driver);

    MapManager& maps = MapManager::Instance();
    maps.SetMap(LARGEST_MAP, true, true);
    const Cell city = maps.CurPos();
    maps.CurMap().ClearFog(city, static_cast<int>(state.range(0)));
    // No point touches the city.
    maps.MoveTo(city + Cell{0, 1});
    ExploreManager::Instance().AddCarry(ItemIds::FOOD, 1000);
    SaveAndEnterMainGame(driver);

    for (auto _ : state) {
        const bool goesRight = maps.CurPos().x == city.x;
        OffscreenHost::PostKey("Right", goesRight);
        OffscreenHost::PostKey("Left", !goesRight);
        driver.RunFrames(1);
        driver.Host().Draw();
    }
    if (ExploreManager::Instance().Food() == 1000) {
        state.SkipWithError("the party did not walk");
    }
}
BENCHMARK(WalkLargestMap)->Arg(2)->Arg(15)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Deepward
