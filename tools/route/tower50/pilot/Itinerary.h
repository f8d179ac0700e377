#pragma once

#include "route/tower50/Tower50Game.h"

/// The part of the shortest calm journey to a spot that lies on the hero's floor.
struct Itinerary {
    /// The cells to walk over; the last may be stairs.
    std::vector<Cell> cells;
    /// The floor to fly to after them.
    std::optional<int> flight;
    bool arrives = true;

    /// Throws when there is no such journey.
    static Itinerary Plan(const Tower50Game& game, Spot from, Spot to);
};
