/*
 * Times the user interface in two ways: one dialog from creation to removal, and the slowest
 * single component among the packages found. Both start from a fixture that brings the engine up
 * over a temporary data directory. Both clear the graveyard in the loop, so that removed nodes do
 * not pile up from one pass to the next.
 */
#include "BriefRun.h"
#include "core/CommonSetting.h"
#include "driver/Driver.h"
#include "platform/base/Graveyard.h"
#include "platform/host/Runtime.h"
#include "platform/package/Assets.h"
#include "platform/ui/UIPackage.h"
#include "support/TempDir.h"
#include "ui/UIIntroductory.h"
#include "ui/UIManager.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace Deepward {
namespace {

/// The engine with the main game's window layers and nothing on them.
struct EmptyLayers {
    TempDir dataDir;
    Driver driver;
    // Members are built in this order and destroyed in reverse, so the directory is there before
    // the runtime takes its path and outlasts it.
    Runtime runtime{dataDir.Path()};
    UIManager& windows = UIManager::Instance();

    EmptyLayers() { windows.Init(); }
};

/// Building, binding, filling and laying out the dialog with the longest text.
void OpenLongestHelp(benchmark::State& state) {
    EmptyLayers layers;
    for (auto _ : state) {
        auto& help = layers.windows.PopupView<UIIntroductory>();
        help.SetIntroductory("首领玩法介绍", CommonSetting::INTRODUCTORY_BOSS);
        help.NodeGo->UpdateLayout();
        help.RemoveSelf();
        Graveyard::Clear();
    }
}
BENCHMARK(OpenLongestHelp)->Unit(benchmark::kMillisecond);

/// Builds and lays out every component of the loaded packages, and reports the slowest.
void BuildSlowestComponent(benchmark::State& state) {
    using Stopwatch = std::chrono::steady_clock;
    EmptyLayers layers;
    Node& layer = layers.windows.GetLayer(LayerEnum::Window);
    for (auto _ : state) {
        // Starts with a zero duration and no name. Pairs compare by duration first, so a longer
        // build replaces it.
        std::pair<Stopwatch::duration, std::string> slowest;
        for (const std::string package : {"Battle", "City", "Common", "Login", "Tutorial"}) {
            if (!Assets::Exists(fmt::format("main/UI/{0}/{0}_fui.bytes", package))) {
                continue;
            }
            layers.windows.AddPackage(package);
            for (const std::string& name : UIPackage::ComponentNames(package)) {
                const auto start = Stopwatch::now();
                UIPackage::CreateObject(package, name, layer)->UpdateLayout();
                // The clock is read before the children are destroyed, which keeps the teardown
                // out of the figure.
                slowest = std::max(slowest, {Stopwatch::now() - start, name});
                layer.DestroyChildren();
                Graveyard::Clear();
            }
        }
        // The pass counts as its slowest component, not as the sum: builds of 3, 9 and 5 ms report
        // 9 ms.
        state.SetIterationTime(std::chrono::duration<double>(slowest.first).count());
        state.SetLabel(slowest.second);
    }
}
BENCHMARK(BuildSlowestComponent)
    ->UseManualTime()
    ->Iterations(BriefRun::Iterations(20))
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Deepward
