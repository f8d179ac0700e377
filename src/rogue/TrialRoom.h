#pragma once

#include "platform/base/Geometry.h"

#include <optional>
#include <string>

namespace Deepward {

/// The numbers are the ids of the RogueWeight table.
enum class RoomType { None = 0, Enemy = 1, Elite = 2, Boss = 3, Chest = 4, Camp = 5 };

/// One room of a trial map.
struct TrialRoom {
    /// Unique on the map; the save names rooms by it.
    int value = 0;
    /// From 1 at the bottom.
    int level = 0;
    bool isUsed = false;
    /// The values of the rooms that it leads to, on the level above.
    std::optional<int> left;
    std::optional<int> right;
    /// Within its level, in map pixels with y up.
    Cell position;
    RoomType roomType = RoomType::None;

    /// The monster of a fight, and what beating it earns.
    int enemyID = 0;
    int allCoin = 0;
    int allExp = 0;

    std::string chestName;
    /// A chest's coins, before the difficulty multiplies them.
    int dropNum = 0;

    bool IsFight() const { return roomType != RoomType::Chest && roomType != RoomType::Camp; }
    bool operator==(const TrialRoom&) const = default;
};

} // namespace Deepward
