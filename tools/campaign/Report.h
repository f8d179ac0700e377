#pragma once

#include <string>
#include <vector>

namespace Deepward::Campaign {

/// What the campaign took, map by map, and how that compares with the pace that the game promises.
class Report {
public:
    /// From the opening of one map to the fall of its seal.
    struct Stage {
        double activeSeconds = 0;
        double waitedSeconds = 0;
        int expeditions = 0;
        int retreats = 0;
        int defeats = 0;
        /// As it was when the seal fell.
        std::string team;
        /// How often that team beats this seal, and how often the one of two maps before does.
        int winPercent = 0;
        int staleWinPercent = 0;

        double Seconds() const { return activeSeconds + waitedSeconds; }
    };

    /// The first is map 1. The last is under way, or holds what came after the last seal.
    std::vector<Stage> stages{1};
    double firstDepartureSeconds = 0;
    std::string lastNote;
    /// Prints each note as it is made.
    bool verbose = false;

    Stage& Current() { return stages.back(); }
    double Seconds() const;
    int FallenSeals() const { return static_cast<int>(stages.size()) - 1; }

    void Note(const std::string& event);
    void CountDeparture();
    void CountSeal(const std::string& team);

    /// In Markdown.
    std::string Table() const;
    /// Empty when the pace is right and growth matters.
    std::vector<std::string> Faults() const;
};

} // namespace Deepward::Campaign
