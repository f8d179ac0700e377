/*
 * Keeps the time and outcomes of each map and judges the pace. Counting writes into the last stage
 * until a seal falls, which closes it and opens the next. The table and the map-to-map comparison
 * read closed stages only, and the win percentages have to be filled in before either is asked
 * for.
 */
#include "campaign/Report.h"

#include <fmt/core.h>

namespace Deepward::Campaign {
namespace {

constexpr double MINUTE = 60;
constexpr double HOUR = 3600;
constexpr double LATEST_FIRST_DEPARTURE = 10 * MINUTE;
constexpr double LATEST_FIRST_SEAL = HOUR;
constexpr double STEEPEST_RISE = 3;
/// A long run of dodges can save any team.
constexpr int FLUKE_PERCENT = 2;

} // namespace

double Report::Seconds() const {
    double seconds = 0;
    for (const Stage& stage : stages) {
        seconds += stage.Seconds();
    }
    return seconds;
}

void Report::Note(const std::string& event) {
    lastNote = event;
    if (verbose) {
        fmt::print("{:8.1f} min  map {:2}  {}\n", Seconds() / MINUTE, stages.size(), event);
    }
}

void Report::CountDeparture() {
    if (firstDepartureSeconds == 0) {
        firstDepartureSeconds = Seconds();
    }
    ++Current().expeditions;
}

// The team goes into the stage that ends here, so it must be stored before the new stage becomes
// the current one. Growing the vector can invalidate references taken from Current().
void Report::CountSeal(const std::string& team) {
    Current().team = team;
    stages.emplace_back();
}

std::string Report::Table() const {
    std::string table = "| map | active minutes | hours waited | expeditions | retreats | defeats "
                        "| wins | stale wins | team |\n|--:|--:|--:|--:|--:|--:|--:|--:|---|\n";
    for (int index = 0; index < FallenSeals(); ++index) {
        const Stage& stage = stages[index];
        table += fmt::format("| {} | {:.0f} | {:.1f} | {} | {} | {} | {}% | {}% | {} |\n",
                             index + 1, stage.activeSeconds / MINUTE, stage.waitedSeconds / HOUR,
                             stage.expeditions, stage.retreats, stage.defeats, stage.winPercent,
                             stage.staleWinPercent, stage.team);
    }
    return table + fmt::format("\nFirst expedition after {:.1f} minutes; {:.1f} hours in all.\n",
                               firstDepartureSeconds / MINUTE, Seconds() / HOUR);
}

std::vector<std::string> Report::Faults() const {
    std::vector<std::string> faults;
    if (firstDepartureSeconds > LATEST_FIRST_DEPARTURE) {
        faults.push_back("the first expedition leaves too late");
    }
    // With no seal fallen yet, this judges the stage still under way.
    if (stages.front().Seconds() > LATEST_FIRST_SEAL) {
        faults.push_back("the first seal falls too late");
    }
    for (int index = 1; index < FallenSeals(); ++index) {
        // After a map of 40 minutes, 90 minutes give 2.25 and pass; 130 give 3.25 and are a fault,
        // as is 40 or less.
        const double rise = stages[index].Seconds() / stages[index - 1].Seconds();
        if (rise <= 1 || rise > STEEPEST_RISE) {
            faults.push_back(fmt::format("map {} takes {:.2f} times as long as the one before",
                                         index + 1, rise));
        }
        // The value stays 0 for the second map, which has no team from two maps before.
        if (stages[index].staleWinPercent > FLUKE_PERCENT) {
            faults.push_back(
                fmt::format("the seal of map {} falls to the team of two maps before", index + 1));
        }
    }
    return faults;
}

} // namespace Deepward::Campaign
