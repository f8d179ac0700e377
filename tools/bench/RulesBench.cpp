/*
 * Times map generation and the writing and reading of the autosave, with HeadlessGame in place of
 * the full application. The save benchmarks fill the managers' shared instances through
 * FillLateGame, so each creates its game first and keeps it alive throughout.
 */
#include "battle/ArmamentManager.h"
#include "city/StoreManager.h"
#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "config/TerrainDBManager.h"
#include "core/save/SaveManager.h"
#include "support/rules/HeadlessGame.h"
#include "world/MapGenerator.h"
#include "world/MapManager.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace Deepward {

namespace {

void GenerateLargestMap(benchmark::State& state) {
    const HeadlessGame game;
    const auto area = [](const auto& row) { return row.width_grid() * row.length_grid(); };
    // Compares rows by grid area, so 40 by 30 (1200) beats 60 by 10 (600); of equal areas the
    // first wins. The table must have a row.
    const int mapId = std::ranges::max(DB().TerrainDB->GetAll(), {}, area).id();
    for (auto _ : state) {
        benchmark::DoNotOptimize(MapGenerator::GenerateMap(mapId));
    }
}
BENCHMARK(GenerateLargestMap)->Unit(benchmark::kMillisecond);

/// Every map, every item and a full armament store.
void FillLateGame() {
    for (const auto& row : DB().TerrainDB->GetAll()) {
        MapManager::Instance().UnlockMap(row.id());
    }
    for (const auto& row : DB().ItemDB->GetAll()) {
        StoreManager::Instance().Add(row.id(), 1'000'000);
    }
    auto& forge = ArmamentManager::Instance();
    // Takes the last blueprint in the container's order and asks for the full limit in one call.
    forge.TryForge(forge.Blueprints().rbegin()->first, ArmamentManager::ARMAMENT_COUNT_LIMIT);
}

void AutosaveLateGame(benchmark::State& state) {
    const HeadlessGame game;
    FillLateGame();
    auto& saves = SaveManager::Instance();
    for (auto _ : state) {
        saves.Save(SaveManager::AUTO_SAVE_NAME);
    }
    // Read back after the loop, so the size is that of the last save and its reading is not timed.
    state.counters["bytes"] =
        static_cast<double>(saves.LoadRawString(SaveManager::AUTO_SAVE_NAME).size());
}
BENCHMARK(AutosaveLateGame)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Reading and checking the save, as at each start of the main game, before the managers start.
void LoadLateGame(benchmark::State& state) {
    const HeadlessGame game;
    FillLateGame();
    auto& saves = SaveManager::Instance();
    // Saved once, outside the timing, so every iteration loads the same record.
    saves.Save(SaveManager::AUTO_SAVE_NAME);
    for (auto _ : state) {
        benchmark::DoNotOptimize(saves.Load(SaveManager::AUTO_SAVE_NAME));
    }
}
BENCHMARK(LoadLateGame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

} // namespace Deepward
