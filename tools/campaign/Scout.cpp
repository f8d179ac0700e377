/*
 * Judges where an expedition is worth sending and what the points in sight call for. ChooseMap
 * asks Errands map by map, Errands filters visible points through IsErrand, and that weighs loot,
 * shopping, keys and danger by the kind of point. The public fields are its orders and have to be
 * set beforehand; a remembered setback bars a monster until the team's might has grown enough.
 */
#include "campaign/Scout.h"

#include "campaign/Game.h"
#include "city/ShopManager.h"
#include "config/ItemDBManager.h"
#include "config/ItemIds.h"
#include "config/MapPointDBManager.h"
#include "config/MonsterDBManager.h"
#include "config/ShopDBManager.h"
#include "core/CommonSetting.h"

#include <algorithm>

namespace Deepward::Campaign {
namespace {

using CommonSetting::SPECIAL_MAP_ID;

/// The search map is left alone until the trip pays.
constexpr int ENERGY_WORTH_A_TRIP = 30;
/// The bosses of a series grow by leaps, and one that kills at once leaves no time to flee.
constexpr int BLOWS_TO_SURVIVE = 4;
// A shortfall of 1.5 asks for 1.5 * 0.85 = 1.275 times the present might; the two limits below
// keep the factor between 1.08 and 1.6.
constexpr double SHARE_OF_SHORTFALL = 0.85;
constexpr double LEAST_GROWTH = 1.08;
constexpr double MOST_GROWTH = 1.6;

const ConfigRecords::MapPointDB& PointRow(int pointId) {
    return DB().MapPointDB->GetRow(pointId);
}

std::vector<int> MonstersOf(int pointId) {
    std::vector<int> monsters = PointRow(pointId).monster();
    if (DB().MapPointDB->HasBoss(pointId)) {
        monsters.push_back(PointRow(pointId).boss_id());
    }
    return monsters;
}

/// One for each locked point in sight. Unique keys are found, not made, and left out.
ItemDic KeysFor(const MapData& map) {
    ItemDic keys;
    for (const auto& [cell, pointId] : map.points) {
        const int keyId = PointRow(pointId).need_item();
        if (map.Visible(cell) && map.pointStatus.at(cell) == PointStatus::Locked &&
            DB().MapPointDB->GetPointType(pointId) == PointType::Battle &&
            !DB().ItemDB->Unique(keyId)) {
            ++keys[keyId];
        }
    }
    return keys;
}

// On the road, a carriable key counts only if the party has it along; otherwise the warehouse is
// asked.
bool HasKeyTo(int pointId) {
    const int keyId = PointRow(pointId).need_item();
    const bool isOnTheRoad = Party().TeamInfo().count > 0;
    return isOnTheRoad && DB().ItemDB->Carriable(keyId) ? Counts::Of(Party().Carry(), keyId) > 0
                                                        : Store().GetItem(keyId) > 0;
}

// The callback holds a reference to the shop row, so that row has to outlive the wish.
Wish Purchase(const ConfigRecords::ShopDB& good, int count) {
    return {.name = good.name(),
            .cost = {{good.need1(), good.need1_num() * count}},
            .fulfil = [&good, count] { return Party().TryPurchaseGood(good.shop_id(), count); },
            .pointId = good.pre_point()};
}

} // namespace

void Scout::AddWishes(Wishes& wishes) const {
    for (const auto& [keyId, count] : KeysFor(World().GetMap(NewestMap()))) {
        if (Store().GetItem(keyId) < count) {
            // The cost is the full number needed, not the gap: with one key in store and three
            // locks, the wish asks for 3. Its callback has nothing left to do, since owning the
            // keys is the goal.
            wishes.push_back({.name = DB().ItemDB->GetName(keyId),
                              .cost = {{keyId, count}},
                              .fulfil = [] { return true; }});
        }
    }
    for (const auto& good : DB().ShopDB->GetAll()) {
        const int itemId = good.item_id();
        // Goods that name no point give an expedition nowhere to go.
        if (good.pre_point() == 0) {
            continue;
        }
        if (DB().ItemDB->Unique(itemId) && !Store().Owned(itemId)) {
            wishes.push_back(Purchase(good, 1));
        } else if (IsWanted(itemId)) {
            wishes.push_back(Purchase(good, wantedLoot.at(itemId)));
        }
    }
}

bool Scout::IsInSight(int pointId) {
    return std::ranges::any_of(World().Maps(), [pointId](const auto& entry) {
        const MapData& map = *entry.second;
        return std::ranges::any_of(map.points, [&](const auto& point) {
            return point.second == pointId && map.Visible(point.first);
        });
    });
}

ItemDic Scout::KeysToCarry(int mapId) {
    ItemDic carried;
    for (const auto& [keyId, count] : KeysFor(World().GetMap(mapId))) {
        if (DB().ItemDB->Carriable(keyId)) {
            carried[keyId] = std::min(count, Store().GetItem(keyId));
        }
    }
    return carried;
}

// With map 4 newest, the loop tries 4, 3 and 2; with map 1 newest, just 1.
std::optional<int> Scout::ChooseMap() const {
    // Map 1 has no portal, so the bot never goes back to it.
    for (int mapId = NewestMap(); mapId >= std::min(NewestMap(), 2); --mapId) {
        if (!Errands(mapId).empty()) {
            return mapId;
        }
    }
    // A search map not yet unlocked is chosen unseen, and the order of the test keeps Errands from
    // being asked about it.
    if (IsOffered(GuideContent::SearchBtnUnlock) &&
        Store().GetItem(ItemIds::ENERGY) >= ENERGY_WORTH_A_TRIP &&
        (!World().HasUnlockMap(SPECIAL_MAP_ID) || !Errands(SPECIAL_MAP_ID).empty())) {
        return SPECIAL_MAP_ID;
    }
    return std::nullopt;
}

std::vector<Cell> Scout::Errands(int mapId) const {
    const MapData& map = World().GetMap(mapId);
    std::vector<Cell> errands;
    for (const auto& [cell, pointId] : map.points) {
        if (map.Visible(cell) && IsErrand(mapId, cell)) {
            errands.push_back(cell);
        }
    }
    // Only the cells that hold points count here. Once all of those are visible, remaining fog is
    // no errand.
    const bool isExplored = std::ranges::all_of(
        map.points, [&map](const auto& point) { return map.Visible(point.first); });
    for (int x = 0; x < map.width && !isExplored; ++x) {
        for (int y = 0; y < map.height; ++y) {
            if (!map.Visible({x, y})) {
                errands.push_back({x, y});
            }
        }
    }
    return errands;
}

// The cell must hold a point, as at() throws otherwise, so the fog cells that Errands returns must
// not be passed in.
bool Scout::IsErrand(int mapId, Cell cell) const {
    const int pointId = World().GetMap(mapId).points.at(cell);
    switch (DB().MapPointDB->GetPointType(pointId)) {
    case PointType::Battle:
        return IsWorthFighting(mapId, cell);
    case PointType::Seal:
        return sealIsDue && IsWorthFighting(mapId, cell);
    case PointType::Arena:
        // Arenas more than one map behind the newest are ruled out: with map 5 newest, map 4 is in
        // and map 3 is not.
        return World().GetMap(mapId).GetArenaEnterCooldown(pointId) <= 0 &&
               DropsWantedLoot(pointId) && Dares(pointId) && mapId + 1 >= NewestMap();
    case PointType::Shop:
    case PointType::Bar:
        return HasShoppingAt(pointId);
    case PointType::Selectable:
        return ChooseInSeries(pointId) != 0;
    case PointType::Boss:
        return mapId == bossMapId;
    default:
        return false;
    }
}

bool Scout::IsWorthFighting(int mapId, Cell cell) const {
    const MapData& map = World().GetMap(mapId);
    const int pointId = map.points.at(cell);
    const PointStatus status = map.pointStatus.at(cell);
    const bool isOpen =
        status == PointStatus::Default || (status == PointStatus::Locked && HasKeyTo(pointId));
    return isOpen && Dares(pointId);
}

int Scout::ChooseInSeries(int rootId) const {
    const std::vector<int> series = DB().MapPointDB->GetSelectablePointSeries(rootId);
    const int cleared = World().GetMap(SPECIAL_MAP_ID).GetSelectablePointProgress(rootId);
    const int last = static_cast<int>(series.size()) - 1;
    // With 3 cleared of 5, index 3 is tried first, then 2, 1 and 0; with all 5 cleared, the start
    // is held at index 4.
    for (int index = std::min(cleared, last); index >= 0; --index) {
        const auto& member = PointRow(series[index]);
        const auto& boss = DB().MonsterDB->GetRow(member.boss_id());
        // A boss with an attack of 50 is taken on only by a team with more than 200 health.
        if (Dares(member.point_id()) && boss.ATK() * BLOWS_TO_SURVIVE < team.health) {
            const bool isAffordable = Store().HasEnough(member.need_item(), member.need_item_num());
            // The first member that the team can face settles the matter: if it costs too much or
            // drops nothing wanted, the answer is 0 and no earlier one is tried.
            return isAffordable && IsWanted(boss.drop_item1()) ? member.point_id() : 0;
        }
    }
    return 0;
}

bool Scout::Dares(int pointId) const {
    return std::ranges::none_of(MonstersOf(pointId), [this](int monsterId) {
        return mightNeeded_.contains(monsterId) && team.might < mightNeeded_.at(monsterId);
    });
}

bool Scout::DropsWantedLoot(int pointId) const {
    std::vector<int> drops = PointRow(pointId).win_item_ids();
    for (const int monsterId : MonstersOf(pointId)) {
        drops.push_back(DB().MonsterDB->GetRow(monsterId).drop_item2());
    }
    return std::ranges::any_of(drops, [this](int itemId) { return IsWanted(itemId); });
}

bool Scout::HasShoppingAt(int pointId) const {
    return std::ranges::any_of(shopping, [pointId](const Wish& wish) {
        return wish.pointId == pointId && Store().HasEnough(wish.cost);
    });
}

void Scout::CountLoot(const ItemDic& loot) {
    for (const auto& [itemId, count] : loot) {
        wantedLoot[itemId] -= count;
    }
    // IsWanted tests for presence alone, so entries used up, and those the subtraction made for
    // unwanted items, have to go.
    wantedLoot = Counts::Positive(wantedLoot);
}

// Builds on the might held now, so team must still describe the party that failed. A new setback
// replaces the old figure; a shortfall of 3 gives 2.55, cut to 1.6.
void Scout::RememberSetback(int monsterId, double shortfall) {
    mightNeeded_[monsterId] =
        team.might * std::clamp(shortfall * SHARE_OF_SHORTFALL, LEAST_GROWTH, MOST_GROWTH);
}

} // namespace Deepward::Campaign
