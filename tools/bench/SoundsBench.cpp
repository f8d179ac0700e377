#include "BriefRun.h"
#include "platform/audio/Audio.h"
#include "platform/base/Device.h"
#include "platform/package/Assets.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

/// Every track is larger; every effect, the longest of 3.2 s included, smaller.
constexpr std::uintmax_t EFFECT_FILE_BYTES = 100'000;
/// A press comes a frame after the window that names its sound was built, at the soonest.
constexpr auto FRAME = std::chrono::microseconds(8333);

using Clock = std::chrono::steady_clock;

std::vector<std::string> EffectLocations(const std::string& package) {
    std::vector<std::string> effects;
    for (const auto& file : std::filesystem::recursive_directory_iterator(package)) {
        if (file.path().extension() == ".ogg" && file.file_size() < EFFECT_FILE_BYTES) {
            effects.push_back(std::filesystem::relative(file.path(), package).string());
        }
    }
    std::ranges::sort(effects);
    return effects;
}

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

/// The main thread's wall-clock time of each effect's first play on an open sound device, with
/// the effect decoded on demand (0) or named a frame before it plays (1). Opens SDL's dummy
/// driver unless SDL_AUDIODRIVER names another, such as "disk".
void FirstPlayOfEffects(benchmark::State& state) {
    const bool named = state.range(0) != 0;
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string package = Device::ProgramDir() + "/package";
    Assets::UseBuiltIn(package);
    const std::vector<std::string> effects = EffectLocations(package);
    double slowest = 0;
    for ([[maybe_unused]] auto _ : state) {
        Audio::Open();
        Clock::duration all{};
        for (const std::string& effect : effects) {
            if (named) {
                Audio::PrepareSound(effect);
            }
            std::this_thread::sleep_for(FRAME);
            const Clock::time_point start = Clock::now();
            Audio::PlaySound(effect, 0);
            const Clock::duration play = Clock::now() - start;
            all += play;
            slowest = std::max(slowest, Milliseconds(play));
        }
        state.SetIterationTime(std::chrono::duration<double>(all).count());
        Audio::Close();
    }
    state.counters["effects"] = static_cast<double>(effects.size());
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(FirstPlayOfEffects)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(BriefRun::Iterations(5))
    ->Unit(benchmark::kMillisecond);

} // namespace
