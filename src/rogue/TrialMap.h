#pragma once

#include "rogue/TrialRoom.h"

#include <vector>

namespace Deepward {

/// The rooms of one layer of a trial, all drawn from one seed. Saved runs rebuild their map, so
/// a change to the order of the draws, to these constants or to the tables' weights moves them
/// onto another.
class TrialMap {
public:
    static constexpr int MAX_LEVEL = 16;
    /// The slots of a level that can hold a room.
    static constexpr int MAX_COUNT = 5;
    /// The first slot of the top level; the level below it ends in four spare slots.
    static constexpr int BOSS_VALUE = 79;

    /// The layer and the difficulty only choose the monsters and what they pay.
    TrialMap(int seed, int layer, int difficulty);

    /// The rooms in use, from the bottom and from the left.
    const std::vector<TrialRoom>& Rooms() const { return rooms_; }
    /// Null when no room has that value.
    const TrialRoom* Find(int value) const;

private:
    std::vector<TrialRoom> rooms_;
};

} // namespace Deepward
