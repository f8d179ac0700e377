#include "config/DBManager.h"
#include "platform/base/Device.h"
#include "platform/package/Assets.h"

#include <benchmark/benchmark.h>

namespace {

/// Reads, unpacks and indexes every table, as each start of the main game does.
void LoadAllTables(benchmark::State& state) {
    Assets::UseBuiltIn(Device::ProgramDir() + "/package");
    for (auto _ : state) {
        Deepward::DBManager::Instance().Init();
    }
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

} // namespace
