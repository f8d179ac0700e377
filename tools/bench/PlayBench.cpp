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

/// The real application in the city of a finished campaign.
struct LateGame {
    TempDir dataDir;
    Driver driver{1, PlayCampaign(dataDir) + SECONDS_AWAY};
    Application application{{.dataDir = dataDir.Path(), .serviceSeed = 1}};

    LateGame() {
        for (const char* command :
             {"press ConfirmButton", "press DeepwardButton", "wait 5", "press 领取", "wait 3"}) {
            driver.Execute(command);
        }
    }
};

/// The city at work, under the given commands. Its frames include the autosaves.
void PlayLateGame(benchmark::State& state, const char* commands) {
    LateGame game;
    Driver& driver = game.driver;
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

/// Opens each of the city's windows for the first time, and reports the slowest: until it is
/// filled and laid out, and until its pictures and glyphs are also decoded and drawn.
void OpenLateWindows(benchmark::State& state) {
    LateGame game;
    Driver& driver = game.driver;
    const auto keepWorst = [&](const char* counter, std::clock_t since) {
        const double taken = 1000.0 * static_cast<double>(std::clock() - since) / CLOCKS_PER_SEC;
        state.counters[counter] = std::max<double>(state.counters[counter], taken);
    };
    const auto openEach = [&](std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) {
            driver.Host().Draw();
            const std::clock_t start = std::clock();
            driver.Press(button);
            keepWorst("opened_ms", start);
            driver.Host().Draw();
            keepWorst("drawn_ms", start);
            for (const char* command : {"wait 1", "key Escape", "wait 1"}) {
                driver.Execute(command);
            }
        }
    };
    for (auto _ : state) {
        openEach({"storeBtn", "marketBtn", "craftBtn", "trainBtn", "barBtn", "allocateBtn",
                  "genBtn", "bossBtn", "gemShopBtn", "settingBtn", "helpBtn"});
        driver.PressKey("Right");
        driver.Wait(1);
        openEach({"templeBtn", "strengthenBtn", "forgeBtn", "armamentBtn"});
    }
}
BENCHMARK(OpenLateWindows)->Iterations(1);

} // namespace
