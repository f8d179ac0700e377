#pragma once

#include "campaign/Wish.h"

/// The team: one hero of another line of training for each place, raised star by star.
namespace Deepward::Campaign::Roster {

/// Asks the roster, so the party must be in the city.
void AddWishes(Wishes& wishes);
/// The heroes in the city who are to go out.
std::vector<int> LineUp();
/// Whether every place that the city can fill is filled.
bool IsReady();

/// With the bonuses that a player can read off the screens.
struct Strength {
    int health = 0;
    /// Health times damage a second.
    double might = 0;
};

Strength StrengthOf(const std::vector<int>& heroIds);
std::string Describe(const std::vector<int>& heroIds);

} // namespace Deepward::Campaign::Roster
