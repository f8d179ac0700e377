// deepward-campaign: a bot plays the main game from a new save, and reports on the pace.

#include "campaign/Bot.h"
#include "campaign/TrialPlayer.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"

#include <CLI/CLI.hpp>

namespace {

using namespace Deepward::Campaign;

/// In the past, so that the game meets the save as one that was left a while ago.
constexpr double DEFAULT_EPOCH = 1'750'000'000;

/// Gives what went wrong.
std::vector<std::string> Play(Session& session, std::optional<int> untilMap,
                              std::optional<int> trialRooms) {
    // Outside the try block, so that logged errors are still there to be taken after the bot has
    // failed.
    Log::Recorder errors;
    // Must outlive the bot, which holds a reference to it, and is measured even when the bot gives
    // up.
    SealCheck sealCheck(session);
    std::vector<std::string> faults;
    try {
        Bot bot(session, sealCheck);
        bot.Play(untilMap);
        if (trialRooms) {
            bot.StopInATrial(*trialRooms);
        }
    } catch (const std::runtime_error& error) {
        // A failure of the bot becomes one fault among others, and the report is still printed.
        // Exceptions of other kinds pass on to main.
        faults.push_back(error.what());
    }
    // Read before Measure, so that the time printed is not affected by what that does to the
    // clock.
    const double savedAt = Clock::Now();
    sealCheck.Measure();
    fmt::print("{}The game's clock stands at {:.0f}.\n", session.report.Table(), savedAt);
    // The report's own faults count for a full game only; a run that stops at a map is not judged
    // by them.
    if (!untilMap) {
        std::ranges::copy(session.report.Faults(), std::back_inserter(faults));
    }
    std::ranges::copy(errors.Take(), std::back_inserter(faults));
    return faults;
}

} // namespace

// The handler after the body also covers the making of the session.
int main(int argc, char** argv) try {
    std::string dataDir;
    std::uint32_t seed = 1;
    double epoch = DEFAULT_EPOCH;
    std::optional<int> untilMap;
    std::optional<int> trialRooms;
    bool verbose = false;

    CLI::App arguments("Plays the main game from a new save on a virtual clock.");
    arguments.add_option("--data-dir", dataDir, "Where the save is left")->required();
    arguments.add_option("--seed", seed, "Seed of all chance");
    arguments.add_option("--epoch", epoch, "Unix time at the start");
    CLI::Option* mapOption =
        arguments.add_option("--until-map", untilMap, "Stop in the city once this map is open");
    // At least one room must stay unplayed, so that the run is still open at the stop. The option
    // is refused without a map to stop at, because a full game has no such stop.
    arguments
        .add_option("--trial-rooms", trialRooms, "Then stop again after so many rooms of a trial")
        ->check(CLI::Range(1, TrialPlayer::ALL_ROOMS - 1))
        ->needs(mapOption);
    arguments.add_flag("--verbose", verbose, "Tell every purchase and fight");
    // This macro returns from main by itself after a parse error or a request for help.
    CLI11_PARSE(arguments, argc, argv);

    Session session(dataDir, seed, epoch);
    session.report.verbose = verbose;
    const std::vector<std::string> faults = Play(session, untilMap, trialRooms);
    for (const std::string& fault : faults) {
        fmt::print(stderr, "deepward-campaign: {}\n", fault);
    }
    // Any fault makes the exit code 1, so a script can tell a failed run from a good one.
    return faults.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "deepward-campaign: {}\n", error.what());
    return 1;
}
