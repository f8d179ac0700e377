#pragma once

#include "campaign/Roster.h"
#include "campaign/Wish.h"
#include "platform/base/Geometry.h"

#include <map>
#include <optional>

namespace Deepward::Campaign {

/// Decides which places are worth going to. It knows what a point holds, as a player with a guide
/// would, but not where one lies until the fog has lifted from it.
class Scout {
public:
    /// What the city lacks and only expeditions bring.
    ItemDic wantedLoot;
    /// What is to be bought at shops and bars.
    Wishes shopping;
    /// The map whose world boss is to be fought; 0 for none.
    int bossMapId = 0;
    /// Whether all else that the newest map offers is done.
    bool sealIsDue = false;
    Roster::Strength team;

    /// The keys of the locked points in sight, and the tools and wanted loot of the shops in sight.
    void AddWishes(Wishes& wishes) const;
    static bool IsInSight(int pointId);
    /// The keys in the warehouse that the party has to carry to a map.
    static ItemDic KeysToCarry(int mapId);

    /// The furthest map that has an errand.
    std::optional<int> ChooseMap() const;
    /// The cells to go to: points, and fog.
    std::vector<Cell> Errands(int mapId) const;
    bool IsErrand(int mapId, Cell cell) const;
    /// The member of a series on the search map to fight next; 0 for none.
    int ChooseInSeries(int rootId) const;

    /// Wants that much less.
    void CountLoot(const ItemDic& loot);
    /// Keeps the team from a monster until it has made up for most of what it fell short by.
    void RememberSetback(int monsterId, double shortfall);
    void ForgetSetbacks() { mightNeeded_.clear(); }

private:
    bool IsWorthFighting(int mapId, Cell cell) const;
    bool Dares(int pointId) const;
    bool IsWanted(int itemId) const { return wantedLoot.contains(itemId); }
    bool DropsWantedLoot(int pointId) const;
    bool HasShoppingAt(int pointId) const;

    /// By monster.
    std::map<int, double> mightNeeded_;
};

} // namespace Deepward::Campaign
