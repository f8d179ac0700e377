#pragma once

#include <string>
#include <vector>

#include "tower/rules/HeroStats.h"

/// One row of a shop. Where a key is paid or received, the number beside it is the key's item id.
struct ShopOffer {
    enum class Currency { Gold, Exp, Key };
    /// ATK_DEF is `num` attack and twice as much defence.
    enum class Goods { HP, ATK, DEF, ATK_DEF, Level, Key, Gold };

    std::string label;
    Currency costType = Currency::Gold;
    int cost = 0;
    Goods type = Goods::HP;
    int num = 0;
};

struct ShopDefinition {
    std::string title;
    std::vector<ShopOffer> offers;
};

/// The six shops of the 24-floor tower, whose prices never change.
namespace ShopRules {

constexpr int SHOP_COUNT = 6;

/// Shops are numbered from 1; any other id gives an empty shop.
const ShopDefinition& Get(int shopId);

/// Settles the attribute side of an offer; keys are left to whoever holds the bag.
/// False, with nothing changed, when the hero lacks the gold or experience.
bool Trade(const ShopOffer& offer, HeroStats& hero);

} // namespace ShopRules
