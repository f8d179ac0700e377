#pragma once

#include "core/ItemDic.h"

#include <functional>
#include <string>
#include <vector>

namespace Deepward::Campaign {

/// Something that the game offers now and the bot would like to pay for.
struct Wish {
    std::string name;
    ItemDic cost;
    /// Pays and acts through the game's own rule; false when the game refuses.
    std::function<bool()> fulfil;
    /// The shop or bar at which the party must stand; 0 for the city.
    int pointId = 0;
    /// Worth saving up for while cheaper things wait.
    bool pressing = false;
};

using Wishes = std::vector<Wish>;

} // namespace Deepward::Campaign
