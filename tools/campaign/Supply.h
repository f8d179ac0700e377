#pragma once

#include "core/ItemDic.h"

#include <map>

namespace Deepward::Campaign {

/// Works out where the things that the warehouse lacks for some costs are to come from: jobs, the
/// market, the workshop, the player's own hands or expeditions.
class Supply {
public:
    /// Rounds of one worker, by job.
    std::map<int, double> shifts;
    /// To be gathered or sacrificed for, as no job makes it yet.
    ItemDic byHand;
    /// To be found on expeditions.
    ItemDic loot;

    Supply();
    explicit Supply(const ItemDic& cost) : Supply() { Add(cost); }

    void Add(const ItemDic& cost);

    bool IsFeasible() const { return loot.empty(); }
    bool IsAtHand() const { return shifts.empty() && byHand.empty() && loot.empty(); }
    /// Roughly how long the city needs for it.
    double Seconds() const;
    /// Does the buying and the crafting; the rest must be at hand.
    void Procure() const;

private:
    void Need(int itemId, int count);
    bool TryWork(int itemId, int count);
    bool TryBuy(int itemId, int count);
    bool TryCraft(int itemId, int count);

    /// What is not yet spoken for.
    ItemDic stock_;
    /// By good.
    ItemDic purchases_;
    ItemDic crafts_;
};

} // namespace Deepward::Campaign
