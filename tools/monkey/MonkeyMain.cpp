// deepward-monkey: plays at random, and fails on a logged error or on a screen with no way on.

#include "app/Application.h"
#include "driver/Driver.h"
#include "monkey/Monkey.h"
#include "platform/base/Error.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Stage.h"

#include <CLI/CLI.hpp>
#include <deque>
#include <iostream>

namespace {

constexpr std::size_t COMMANDS_SHOWN = 25;
/// So many actions in a row that leave the same things to press mean that the player is stuck.
constexpr int STUCK_AFTER = 1500;
constexpr int ACTIONS_PER_PICTURE = 16;

struct Settings {
    Application::Options options;
    std::uint64_t seed = 1;
    int actions = 2000;
    int actionsPerRun = 5000;
    std::vector<std::string> opening;
    std::string failureShot;
};

/// One long sitting, with the application closed and started again now and then.
class Sitting {
public:
    explicit Sitting(const Settings& settings) : settings_(settings) {}

    void Run() {
        Start();
        for (const std::string& script : settings_.opening) {
            driver_.RunFile(script);
        }
        for (action_ = 1; action_ <= settings_.actions; ++action_) {
            Act();
            if (FrameLoop::IsQuitting() || action_ % settings_.actionsPerRun == 0) {
                Remember("# restart");
                Start();
            }
        }
        application_.reset();
        FailOnErrors();
        std::cout << settings_.actions << " actions, " << monkey_.Coverage()
                  << " different nodes pressed;";
        for (const auto& [scene, actions] : actionsByScene_) {
            std::cout << ' ' << scene << ' ' << actions;
        }
        std::cout << '\n';
    }

    void Report(std::string_view failure) {
        std::cerr << "The last commands:\n";
        for (const std::string& command : recent_) {
            std::cerr << "  " << command << '\n';
        }
        std::cerr << "seed " << settings_.seed << ", action " << action_ << ": " << failure << '\n';
        if (application_ && !settings_.failureShot.empty()) {
            driver_.Shot(settings_.failureShot);
        }
    }

private:
    void Start() {
        application_.reset();
        application_ = std::make_unique<Application>(settings_.options);
        driver_.RunFrames(1);
    }

    void Act() {
        const std::vector<SeenNode> screen = ScreenReader().Nodes();
        WatchForDeadEnd(screen);
        ++actionsByScene_[Stage::SceneName()];
        Remember(monkey_.NextCommand(screen));
        driver_.Execute(recent_.back());
        if (action_ % ACTIONS_PER_PICTURE == 0) {
            driver_.Host().DrawIfChanged();
        }
        FailOnErrors();
    }

    void WatchForDeadEnd(const std::vector<SeenNode>& screen) {
        std::string choices;
        for (const SeenNode& seen : screen) {
            choices += seen.pressable ? seen.path + '\n' : "";
        }
        sameChoicesFor_ = choices == std::exchange(choices_, choices) ? sameChoicesFor_ + 1 : 0;
        if (sameChoicesFor_ > STUCK_AFTER) {
            Fail("no way on; these can be pressed:\n{}", choices);
        }
    }

    void Remember(std::string command) {
        recent_.push_back(std::move(command));
        if (recent_.size() > COMMANDS_SHOWN) {
            recent_.pop_front();
        }
    }

    void FailOnErrors() {
        if (const std::vector<std::string> errors = driver_.TakeErrors(); !errors.empty()) {
            Fail("logged: {}", errors.front());
        }
    }

    const Settings& settings_;
    Driver driver_{settings_.seed};
    Monkey monkey_{settings_.seed};
    std::unique_ptr<Application> application_;
    std::deque<std::string> recent_;
    std::map<std::string, int> actionsByScene_;
    std::string choices_;
    int sameChoicesFor_ = 0;
    int action_ = 0;
};

} // namespace

int main(int argc, char** argv) try {
    Settings settings;
    CLI::App arguments("Plays Deepward at random, after the given driver scripts.");
    arguments.add_option("--data-dir", settings.options.dataDir, "Where saves live")->required();
    arguments.add_option("--seed", settings.seed, "Seed of the player and of the game");
    arguments.add_option("--actions", settings.actions, "How many commands to make up");
    arguments.add_option("--restart-every", settings.actionsPerRun, "Actions between restarts")
        ->check(CLI::PositiveNumber);
    arguments.add_option("--shot", settings.failureShot, "Where to put a picture of a failure");
    arguments.add_option("scripts", settings.opening, "Scripts that lead to the starting point");
    CLI11_PARSE(arguments, argc, argv);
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
