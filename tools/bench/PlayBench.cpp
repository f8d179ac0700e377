// The drawn frames of real play. Run from the repository's root, where the scripts are.

#include "FrameTimes.h"
#include "app/Application.h"
#include "campaign/Bot.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "support/TempDir.h"

namespace {

constexpr std::size_t TOWER_LINES_TIMED = 120;
constexpr double SECONDS_AWAY = 3600;

/// A stretch of a playthrough, with the damage of every monster shown.
void PlayTower(benchmark::State& state, const std::string& playthrough) {
    const TempDir dataDir;
    Driver driver;
    const Application application({.dataDir = dataDir.Path(), .serviceSeed = 1});
    driver.RunFile("tests/playthroughs/steps/boot.play");
    auto lines = Strings::Split(Files::Read("tests/playthroughs/" + playthrough), '\n');
    std::erase_if(lines, [](const std::string& line) { return line.ends_with("boot.play"); });
    const auto play = [&](std::size_t line) {
        driver.Execute(Strings::Replace(lines[line], "run steps", "run tests/playthroughs/steps"));
    };
    std::size_t line = 0;
    while (line < lines.size() / 4 || !lines[line].starts_with("cell")) {
        play(line++);
    }
    for (const char* command : {"key X", "wait 1", "key Return", "wait 1"}) {
        driver.Execute(command);
    }

    FrameTimes times(driver);
    for (auto _ : state) {
        play(line++);
    }
    times.Report(state);
}
BENCHMARK_CAPTURE(PlayTower, 24, "tower24_classic.play")->Iterations(TOWER_LINES_TIMED);
BENCHMARK_CAPTURE(PlayTower, 50, "tower50_classic.play")->Iterations(TOWER_LINES_TIMED);

/// Leaves the save of a finished campaign, and gives the time at which it ended.
double PlayCampaign(const TempDir& dataDir) {
    using namespace Deepward::Campaign;
    Session session(dataDir.Path(), 1, Driver::DEFAULT_EPOCH);
    SealCheck sealCheck(session);
    Bot(session, sealCheck).Play(std::nullopt);
    return Clock::Now();
}

/// The finished city at work, under the given commands. Its frames include the autosaves.
void PlayLateGame(benchmark::State& state, const char* commands) {
    const TempDir dataDir;
    Driver driver(1, PlayCampaign(dataDir) + SECONDS_AWAY);
    const Application application({.dataDir = dataDir.Path(), .serviceSeed = 1});
    driver.Press("ConfirmButton");
    driver.Press("DeepwardButton");
    driver.Wait(5);
    driver.Press("领取");
    driver.Wait(3);

    FrameTimes times(driver);
    for (auto _ : state) {
        for (const std::string& command : Strings::Split(commands, ';')) {
            driver.Execute(command);
        }
    }
    times.Report(state);
}
BENCHMARK_CAPTURE(PlayLateGame, city, "key Right; wait 6; key Left; wait 6")->Iterations(2);
BENCHMARK_CAPTURE(PlayLateGame, warehouse,
                  "press storeBtn; wait 1; drag 360 1000 360 600 2; wait 4; key Escape")
    ->Iterations(2);
BENCHMARK_CAPTURE(PlayLateGame, trial,
                  "press rogueBtn; press startBtn; wait 8; drag 360 300 360 900 2; wait 4")
    ->Iterations(1);

} // namespace
