#pragma once

#include "core/ItemDic.h"

#include <string>

namespace Deepward {

/// A good that the game service sells for gems.
struct GEM_SHOP_STRUCT {
    int id = 0;
    int price = 0;
    std::string desc;
    /// Below 0: the good can be bought only once.
    int limit = 0;
    std::string image;
    /// The group of the shop that lists it.
    std::string stage;
    int bonus = 0;
    /// The items or heroes it holds. A single entry is granted `effectNum` times.
    ItemDic effectType;
    int effectNum = 0;
    std::string extra1;
    std::string extra2;
    /// 0, an item that must be owned, or the map that opens this step of a series.
    int condition = 0;
};

} // namespace Deepward
