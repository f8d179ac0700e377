// The drawn frames of real play. Run from the repository's root, where the scripts are.

#include "BriefRun.h"
#include "FrameTimes.h"
#include "app/Application.h"
#include "campaign/Bot.h"
#include "driver/ScreenReader.h"
#include "platform/base/Clock.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "support/TempDir.h"

#include <chrono>
#include <ctime>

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
BENCHMARK_CAPTURE(PlayTower, 24, "tower24_classic.play")
    ->Iterations(BriefRun::Iterations(TOWER_LINES_TIMED));
BENCHMARK_CAPTURE(PlayTower, 50, "tower50_classic.play")
    ->Iterations(BriefRun::Iterations(TOWER_LINES_TIMED));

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
BENCHMARK_CAPTURE(PlayLateGame, city, "key Right; wait 6; key Left; wait 6")
    ->Iterations(BriefRun::Iterations(2));
BENCHMARK_CAPTURE(PlayLateGame, warehouse,
                  "press storeBtn; wait 1; drag 360 1000 360 600 2; wait 4; key Escape")
    ->Iterations(BriefRun::Iterations(2));
BENCHMARK_CAPTURE(PlayLateGame, trial,
                  "press rogueBtn; press startBtn; wait 8; drag 360 300 360 900 2; wait 4")
    ->Iterations(1);

/// A full picture of a late game's screen with a pop-up open, drawn again with nothing changed:
/// what every drawn frame costs before anything new is drawn.
void DrawLatePicture(benchmark::State& state, const char* commands) {
    LateGame game;
    Driver& driver = game.driver;
    for (const std::string& command : Strings::Split(commands, ';')) {
        driver.Execute(command);
    }
    driver.Host().Draw();
    for (auto _ : state) {
        driver.Host().Draw();
    }
}
BENCHMARK_CAPTURE(DrawLatePicture, city, "press storeBtn; wait 2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawLatePicture, map,
                  "press barBtn; wait 1; press storeList/30006; press nextBtn; wait 1; "
                  "press startBtn; wait 4; press bagBtn; wait 2")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawLatePicture, trial,
                  "press rogueBtn; press startBtn; wait 8; press exitBtn; wait 2")
    ->Unit(benchmark::kMillisecond);

/// Times windows of a late game as a player first meets them: from the press to the end of the
/// first picture that shows the window, each the first time in the run. Keeps the slowest of each
/// family as a counter. The time is the wall clock's, as a player feels it, for pictures are
/// decoded on worker threads; beside it, the main thread's processor time in that slowest frame,
/// so that what the frame spent waiting shows as the difference.
class WindowTimes {
public:
    WindowTimes(benchmark::State& state, Driver& driver) : state_(state), driver_(driver) {}

    /// Opens each window by its button, and closes it again.
    void OpenEach(const char* family, std::initializer_list<const char*> buttons,
                  const char* close = "key Escape") {
        for (const char* button : buttons) {
            Open(family, fmt::format("press {}", button));
            for (const char* command : {"wait 1", close, "wait 1"}) {
                driver_.Execute(command);
            }
        }
    }

    /// A command whose window is drawn at once.
    void Open(const char* family, const std::string& command) {
        driver_.Host().Draw();
        const Moment start = Now();
        driver_.Execute(command);
        driver_.Host().Draw();
        Keep(family, start);
    }

    /// Steps toward a point of the world map until its window shows, each step as a change.
    void Walk(const char* family, const std::string& point) {
        constexpr int MOST_STEPS = 20;
        constexpr double STEP_SECONDS = 0.6;
        for (int step = 0; step < MOST_STEPS && !ScreenReader().Shows(POINT_ENTRY); ++step) {
            Change(family, fmt::format("toward {}", point), STEP_SECONDS);
        }
        if (!ScreenReader().Shows(POINT_ENTRY)) {
            Fail("no window of {} showed", point);
        }
    }

    /// A command that starts a change of screen behind a loading picture or a fade: the slowest
    /// drawn frame of the change, which is the one that meets the new screen's pictures.
    void Change(const char* family, const std::string& command, double seconds) {
        driver_.Host().Draw();
        Moment last = Now();
        driver_.onFrame = [&] {
            const bool drawn = driver_.Host().DrawIfChanged();
            if (drawn) {
                Keep(family, last);
            }
            last = Now();
        };
        for (const std::string& line : Strings::Split(command, ';')) {
            driver_.Execute(line);
        }
        driver_.Wait(seconds);
        driver_.onFrame = nullptr;
    }

private:
    /// The caption of a point window's button that goes in.
    static constexpr std::string_view POINT_ENTRY = "进入";

    struct Moment {
        std::chrono::steady_clock::time_point wall;
        double processorMs = 0;
    };

    static Moment Now() {
        timespec processor{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &processor);
        return {std::chrono::steady_clock::now(), static_cast<double>(processor.tv_sec) * 1e3 +
                                                      static_cast<double>(processor.tv_nsec) / 1e6};
    }

    void Keep(const char* family, const Moment& since) {
        const Moment now = Now();
        const double taken =
            std::chrono::duration<double, std::milli>(now.wall - since.wall).count();
        const std::string counter = fmt::format("{}_ms", family);
        if (taken > state_.counters[counter]) {
            state_.counters[counter] = taken;
            state_.counters[fmt::format("{}_cpu_ms", family)] = now.processorMs - since.processorMs;
        }
    }

    benchmark::State& state_;
    Driver& driver_;
};

/// Packs food for an expedition, once the window for it is open.
void Pack(Driver& driver) {
    for (const char* command : {"wait 1", "press storeList/30006", "press nextBtn", "wait 1"}) {
        driver.Execute(command);
    }
}

/// Every window a player reaches in a late game: the city's two sides, the world map's own and
/// its points' (a trainer, a point already taken with its spoils, the portal and, on another map,
/// a shop), a battle and its end, and the trial with a chest and a camp's windows.
void OpenLateWindows(benchmark::State& state) {
    for (auto _ : state) {
        LateGame game;
        Driver& driver = game.driver;
        WindowTimes times(state, driver);
        times.OpenEach("town",
                       {"storeBtn", "marketBtn", "constructBtn", "craftBtn", "trainBtn",
                        "allocateBtn", "genBtn", "bossBtn", "gemShopBtn", "settingBtn", "helpBtn"});
        times.Change("hill", "key Right", 1);
        times.OpenEach("hill", {"templeBtn", "strengthenBtn", "forgeBtn", "armamentBtn"});
        times.Change("town", "key Left", 1);

        times.Open("trial", "press rogueBtn");
        times.Change("trial", "press startBtn", 8);
        times.Change("battle", "press Room_0", 40);
        times.Change("trial", "press Room_6", 3);
        times.Open("trial", "press posBtn");
        times.Change("trial", "press posBtn", 3);
        times.Change("trial", "press Room_12", 3);
        times.OpenEach("trial", {"posBtn", "rogueBtn", "negBtn"});
        driver.Execute("press rogue_2Btn");
        times.OpenEach("trial", {"exitBtn"}, "press hideBtn");
        times.Change("town", "press exitBtn;press cancelBtn", 6);

        times.Open("packing", "press barBtn");
        Pack(driver);
        times.Change("map", "press startBtn", 4);
        times.OpenEach("map", {"bagBtn", "teamBtn", "explorationBtn"});
        times.OpenEach("map", {"returnBtn"}, "press closeBtn");
        times.Walk("point", "Point_367");
        times.OpenEach("point", {"posBtn"}, "press _leaveBtn");
        times.Walk("point", "Point_361");
        times.OpenEach("point", {"posBtn"}, "press quitBtn");
        times.Change("map", "press returnBtn;press posBtn", 6);

        // The portal stands beside the city; through it lies a map with a shop.
        driver.Execute("press barBtn");
        Pack(driver);
        times.Change("map", "press startBtn", 4);
        times.Walk("point", "Point_101");
        times.Open("point", "press posBtn");
        times.Change("map", "press mapList/12", 5);
        times.Walk("point", "Point_347");
        times.OpenEach("point", {"posBtn"});
        times.Change("map", "press returnBtn;press posBtn", 6);
    }
}
BENCHMARK(OpenLateWindows)->Iterations(1);

} // namespace
