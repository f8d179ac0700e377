// deepward-drive: the whole game with no display, played from scripts.

#include "app/Application.h"
#include "driver/Driver.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Stage.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

void DescribeScreen(Json& reply) {
    reply["scene"] = Stage::SceneName();
    reply["nodes"] = Json::array();
    for (const SeenNode& seen : ScreenReader().Nodes()) {
        const Rect& rect = seen.rect;
        reply["nodes"].push_back(
            {{"path", seen.path},
             {"text", seen.text},
             {"rect",
              {RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(rect.w), RoundToInt(rect.h)}},
             {"pressable", seen.pressable}});
    }
}

/// Runs a command and prints its answer; gives what went wrong, if anything.
std::string Answer(Driver& driver, std::string_view command) {
    // The keys print in the order in which they are inserted. Setting "errors" here keeps it ahead
    // of the scene and nodes, although its value is filled in last.
    Json reply = {{"ok", true}, {"errors", nullptr}};
    try {
        driver.Execute(command);
        // Execute() accepts "screen" but does nothing for it; the description is added here, where
        // the reply is at hand.
        if (command == "screen") {
            DescribeScreen(reply);
        }
    } catch (const std::exception& error) {
        // A failed command still gets an answer, so a reader receives one reply for each command
        // sent.
        reply["ok"] = false;
        reply["error"] = error.what();
    }
    // Whoever reads the answer may look at the saves next.
    Files::Settle();
    reply["errors"] = driver.TakeErrors();
    // An indent of -1 keeps the reply on one line, and the error handler replaces broken UTF-8
    // where dump() would otherwise throw. std::endl flushes, so that a program reading through a
    // pipe gets the answer before it sends its next command.
    std::cout << reply.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    // Empty when no "error" was set, which the caller takes as success.
    return reply.value("error", "");
}

/// False when a command of a script file has failed. On standard input the run goes on.
bool Play(Driver& driver, const std::string& script) {
    const bool isFile = script != "-";
    std::ifstream file;
    // The comma opens the file first and then tests it; for standard input neither happens.
    if (isFile && (file.open(script), !file)) {
        std::cerr << "cannot read " << script << '\n';
        return false;
    }
    driver.BeginScript(isFile ? script : "");
    std::string line;
    // Quitting is tested before the read, or the loop would wait on standard input for a line that
    // nobody will send. Blank and comment lines are counted too, so the number matches the script
    // as an editor shows it.
    for (int number = 1; !FrameLoop::IsQuitting() && std::getline(isFile ? file : std::cin, line);
         ++number) {
        const std::string_view command = Driver::CommandOf(line);
        const std::string failure = command.empty() ? "" : Answer(driver, command);
        if (isFile && !failure.empty()) {
            std::cerr << script << ':' << number << ": " << failure << '\n';
            return false;
        }
    }
    return true;
}

} // namespace

// The try covers the whole body, so a failure while the driver or the application is being built
// also ends in a message and exit code 1.
int main(int argc, char** argv) try {
    Application::Options options;
    std::uint64_t seed = 1;
    double epoch = Driver::DEFAULT_EPOCH;
    std::vector<std::string> scripts;
    CLI::App arguments("Plays Deepward from scripts, with no display and on a virtual clock.");
    arguments.add_option("--data-dir", options.dataDir, "Where saves live")->required();
    arguments.add_option("--seed", seed, "Seed of all chance");
    const CLI::Option* epochOption =
        arguments.add_option("--epoch", epoch, "Unix time at the start; with --service, now");
    arguments.add_option(
        "--service", options.serviceUrl,
        "A game service in place of the embedded; the clocks then keep to the real one");
    arguments.add_option("scripts", scripts, "Script files; - or none is standard input");
    CLI11_PARSE(arguments, argc, argv);

    // An outside service keeps the real time and refuses stamps far from it.
    const bool isOutside = !options.serviceUrl.empty();
    // An epoch given on the command line is kept, even with an outside service.
    if (isOutside && epochOption->count() == 0) {
        epoch = Clock::Now();
    }
    // Built before the application, so that the virtual clock and the seed are in force when it
    // starts. Destruction runs the other way round, and the real clock returns after the
    // application has gone.
    Driver driver(seed, epoch);
    // Keeps the low 32 bits: a seed of 4294967297 reaches the service as 1.
    options.serviceSeed = static_cast<std::uint32_t>(seed);
    const Application application(options);
    // Done after the application is built, to make up for the real time that its start has taken.
    if (isOutside) {
        driver.KeepToRealTime();
    }
    // All scripts share one driver and one application, so each starts from the state that the
    // last one left. The first to fail ends the program.
    for (const std::string& script : scripts.empty() ? std::vector<std::string>{"-"} : scripts) {
        if (!Play(driver, script)) {
            return 1;
        }
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "deepward-drive: " << error.what() << '\n';
    return 1;
}
