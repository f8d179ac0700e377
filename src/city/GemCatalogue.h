#pragma once

#include "core/GEM_SHOP_STRUCT.h"
#include "services/ServiceReply.h"

#include <map>
#include <vector>

namespace Deepward {

/// A gift of gems. Its price tells its kind: free on a cooldown, or for watching a video.
struct IAP_STRUCT {
    int id = 0;
    int price = 0;
    /// The least and the most gems of one claim.
    int gem = 0;
    int gem_max = 0;
    std::string desc;
    /// Above 0: the service counts the videos, so it is asked before each.
    int limit = 0;
    std::string image;
    std::string stage;
    /// The cooldown of a free gift, in seconds.
    int condition = 0;
};

/// The service's list of gifts and gem-priced goods, and which of the goods are for this player.
class GemCatalogue {
public:
    GemCatalogue() = default;
    /// Leaves out the entries that cost real money and the goods whose condition is no number.
    explicit GemCatalogue(const Json& list);

    const std::vector<IAP_STRUCT>& Gifts() const { return gifts_; }
    const std::vector<GEM_SHOP_STRUCT>& Goods() const { return goods_; }

    /// False while a good waits for an item, and for all but the current step of a series.
    bool IsListed(const GEM_SHOP_STRUCT& good) const;
    /// False for a one-time good that the player has.
    static bool IsPurchasable(const GEM_SHOP_STRUCT& good);
    /// Puts what a bought good holds where it belongs, and saves.
    static void Grant(const GEM_SHOP_STRUCT& good);

private:
    void FindSeries();

    std::vector<IAP_STRUCT> gifts_;
    std::vector<GEM_SHOP_STRUCT> goods_;
    /// Goods that start with the same id and wait for maps form a series. For each such id, the
    /// furthest of those maps that the player has reached.
    std::map<int, int> series;
};

} // namespace Deepward
