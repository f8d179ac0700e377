// deepward-monkey: plays at random, and fails on a logged error or at a dead end.

#include "app/Application.h"
#include "driver/Driver.h"
#include "monkey/Coverage.h"
#include "monkey/DeadEndWatch.h"
#include "monkey/Monkey.h"
#include "monkey/WaysBack.h"
#include "platform/base/Error.h"
#include "platform/engine/FrameLoop.h"

#include <CLI/CLI.hpp>
#include <deque>
#include <fstream>
#include <iostream>

namespace {

constexpr std::size_t COMMANDS_SHOWN = 25;
constexpr int ACTIONS_PER_PICTURE = 50;

// The initial values are the defaults of the command line: an option that is not given leaves its
// field alone.
struct Settings {
    Application::Options options;
    std::uint64_t seed = 1;
    int actions = 2000;
    int actionsPerRun = 5000;
    std::vector<std::string> opening;
    std::vector<std::string> waysBack;
    std::string failureShot;
    std::string record;
    bool listPresses = false;
};

/// One long sitting, with the application closed and started again now and then.
class Sitting {
public:
    // Keeps a reference, so the settings must outlive the sitting. The record is opened here so
    // that a path that cannot be written fails before any application starts.
    explicit Sitting(const Settings& settings) : settings_(settings) {
        if (!settings_.record.empty()) {
            record_.open(settings_.record);
            if (!record_) {
                Fail("cannot write {}", settings_.record);
            }
        }
    }

    void Run() {
        Start();
        // Comes before the opening scripts, so that a mistyped name fails before anything is
        // played.
        CheckWaysBack(settings_.waysBack);
        for (const std::string& script : settings_.opening) {
            driver_.RunFile(script);
        }
        // The counter is a member so that Report can name the action that failed; it is still 0
        // while the opening scripts run.
        for (action_ = 1; action_ <= settings_.actions; ++action_) {
            Act();
            // With the defaults of 2000 actions and 5000 a run, only a game that quits is started
            // again.
            if (FrameLoop::IsQuitting() || action_ % settings_.actionsPerRun == 0) {
                Remember("# restart");
                Start();
            }
        }
        // Closing comes before the last check, so that an error logged on the way down can still
        // fail the sitting.
        application_.reset();
        FailOnErrors();
        PrintCoverage();
    }

    void Report(std::string_view failure) {
        std::cerr << "The last commands:\n";
        for (const std::string& command : recent_) {
            std::cerr << "  " << command << '\n';
        }
        std::cerr << "seed " << settings_.seed << ", action " << action_ << ": " << failure << '\n';
        // There is no application to photograph if it failed to start, or once Run has closed it
        // at the end.
        if (application_ && !settings_.failureShot.empty()) {
            driver_.Shot(settings_.failureShot);
        }
    }

private:
    void Start() {
        // Assigning alone would build the new application while the old one is still alive; the
        // reset makes sure that the old one is gone first.
        application_.reset();
        application_ = std::make_unique<Application>(settings_.options);
        driver_.RunFrames(1);
    }

    // Situation and screen are read once, before the input, so the watch, the coverage and the
    // monkey all judge the same moment. The watch comes first and throws at a dead end before
    // another command is made up.
    void Act() {
        const Situation now = Situation::Now();
        const std::vector<SeenNode> screen = ScreenReader().Nodes();
        watch_.Look(now, screen);
        coverage_.Look(now, screen);
        ++actionsByGame_[now.game];
        for (const std::string& command : monkey_.NextAction(now, screen)) {
            // Remembered before it is executed, so that a command that throws is already the last
            // one in the report and in the record.
            Remember(command);
            driver_.Execute(command);
        }
        if (action_ % ACTIONS_PER_PICTURE == 0) {
            driver_.Host().DrawIfChanged();
        }
        FailOnErrors();
    }

    void PrintCoverage() const {
        for (const auto& [game, actions] : actionsByGame_) {
            std::cout << "actions " << actions << ' ' << game << '\n';
        }
        coverage_.Print(std::cout, monkey_.Presses());
        if (settings_.listPresses) {
            for (const auto& [path, presses] : monkey_.Presses()) {
                std::cout << "presses " << presses << ' ' << path << '\n';
            }
        }
    }

    void Remember(std::string command) {
        if (record_.is_open()) {
            // Flushed after each command, so that the record reaches up to the last one even if
            // the process dies.
            record_ << command << '\n' << std::flush;
        }
        recent_.push_back(std::move(command));
        if (recent_.size() > COMMANDS_SHOWN) {
            recent_.pop_front();
        }
    }

    void FailOnErrors() {
        // Only the first of the errors taken goes into the message.
        if (const std::vector<std::string> errors = driver_.TakeErrors(); !errors.empty()) {
            Fail("logged: {}", errors.front());
        }
    }

    // Members are built in this order and destroyed in reverse: the settings must be there before
    // the driver and the monkey read them, and the application goes before the driver.
    const Settings& settings_;
    Driver driver_{settings_.seed};
    Monkey monkey_{settings_.seed, settings_.waysBack};
    DeadEndWatch watch_;
    Coverage coverage_;
    std::unique_ptr<Application> application_;
    std::deque<std::string> recent_;
    std::ofstream record_;
    std::map<std::string, int> actionsByGame_;
    int action_ = 0;
};

} // namespace

// The outer handler catches what is thrown outside Run, such as a record that cannot be opened,
// where there is no sitting to report on.
int main(int argc, char** argv) try {
    Settings settings;
    CLI::App arguments("Plays Deepward at random, after the given driver scripts.");
    arguments.add_option("--data-dir", settings.options.dataDir, "Where saves live")->required();
    arguments.add_option("--seed", settings.seed, "Seed of the player and of the game");
    arguments.add_option("--actions", settings.actions, "How many inputs to make up");
    arguments.add_option("--restart-every", settings.actionsPerRun, "Actions between restarts")
        ->check(CLI::PositiveNumber);
    arguments.add_option("--way-back", settings.waysBack,
                         "The name of a button that leads into the game, once for each");
    arguments.add_flag("--list-presses", settings.listPresses, "Tell what was pressed how often");
    arguments.add_option("--shot", settings.failureShot, "Where to put a picture of a failure");
    arguments.add_option("--record", settings.record, "Where to write every command made up")
        ->option_text("FILE");
    arguments.add_option("scripts", settings.opening, "Scripts that lead to the starting point");
    CLI11_PARSE(arguments, argc, argv);
    // Must follow the parsing. Only the low 32 bits are kept, so seeds 1 and 4294967297 give the
    // same service seed.
    settings.options.serviceSeed = static_cast<std::uint32_t>(settings.seed);

    Sitting sitting(settings);
    try {
        sitting.Run();
    } catch (const std::exception& error) {
        sitting.Report(error.what());
        return 1;
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "deepward-monkey: {}\n", error.what());
    return 1;
}
