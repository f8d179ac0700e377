/*
 * Measures how long a frame of a crowded battle takes. The team and the enemy are set before the
 * battle window opens, and the fight runs for two seconds before the timing begins.
 */
#include "BenchGame.h"
#include "BriefRun.h"
#include "FrameTimes.h"
#include "battle/BattleManager.h"
#include "battle/windows/UIBattle.h"
#include "ui/UIManager.h"
#include "world/ExploreManager.h"

#include <benchmark/benchmark.h>

namespace Deepward {
namespace {

constexpr int POISONING_BOSS = 11904;
constexpr int ENDLESS_HEALTH = 100'000'000;

/// A frame of logic and its picture while six top heroes, all with skills, fight a boss with
/// skills.
void DrawSixHeroBattle(benchmark::State& state) {
    BenchGame game;
    Driver& driver = game.driver;
    ExploreManager& party = ExploreManager::Instance();
    party.SetData(ExploreDataType::Team,
                  {{10005, 1}, {10010, 1}, {10015, 1}, {10020, 1}, {10029, 1}, {10036, 1}});
    party.enemyId = POISONING_BOSS;
    UIManager::Instance().ShowView<UIBattle>();
    BattleManager& battle = BattleManager::Instance();
    for (const TeamTag tag : {TeamTag::Ally, TeamTag::Enemy}) {
        // Both sides get health that outlasts the run, so that no victory or defeat ends the fight
        // while frames are timed.
        battle.GetTeam(tag).maxHealth = battle.GetTeam(tag).curHealth = ENDLESS_HEALTH;
    }
    battle.ContinueBattle();
    driver.Wait(2);

    FrameTimes times(driver);
    for (auto _ : state) {
        driver.RunFrames(1);
    }
    times.Report(state);
    // A paused fight or an unhurt boss would give frame times of an idle scene, so the run is
    // reported as an error.
    if (battle.Pause() || battle.GetTeam(TeamTag::Enemy).curHealth == ENDLESS_HEALTH) {
        state.SkipWithError("nobody fought");
    }
}
BENCHMARK(DrawSixHeroBattle)->Iterations(BriefRun::Iterations(1500))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Deepward
