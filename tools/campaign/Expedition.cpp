/*
 * Takes the party out to one map and back. Run packs the bag, goes to the map, then walks step by
 * step to the nearest errand and visits whatever point it stands on, until none is left in reach.
 * Visits lead to shops, bosses, choices or fights floor by floor. Two flags end the trip:
 * turnBack_ after a seal, when the party still walks home, and fallen_ after a defeat, when it has
 * been carried home already. The scout supplies the errands and learns of loot and setbacks.
 */
#include "campaign/Expedition.h"

#include "battle/AfterBattle.h"
#include "battle/BattleManager.h"
#include "battle/RoleManager.h"
#include "campaign/BossHunt.h"
#include "campaign/Fight.h"
#include "campaign/Game.h"
#include "campaign/Roster.h"
#include "config/ItemIds.h"
#include "config/MapPointDBManager.h"
#include "config/MonsterDBManager.h"
#include "core/CommonSetting.h"
#include "core/save/SaveManager.h"
#include "platform/base/Error.h"
#include "world/BagManager.h"

#include <algorithm>

namespace Deepward::Campaign {
namespace {

using CommonSetting::SPECIAL_MAP_ID;

// What a player's taps and the screen's transitions take.
constexpr int SECONDS_TO_PACK = 12;
constexpr int SECONDS_TO_TRAVEL = 3;
constexpr int SECONDS_AT_A_POINT = 3;
constexpr int SECONDS_AROUND_A_FIGHT = 7;

/// The rest of the bag is left for keys and loot.
constexpr double BREAD_SHARE_OF_THE_BAG = 0.8;

void EmptyTheBag(BagManager& bag) {
    for (const bool isItem : {true, false}) {
        // Walks over a copy, because TrySub changes the bag's own lists.
        for (const auto& [id, count] : ItemDic(isItem ? bag.Items() : bag.Heroes())) {
            bag.TrySub(id, isItem, count);
        }
    }
}

Cell PortalOf(const MapData& map) {
    for (const auto& [cell, pointId] : map.points) {
        if (DB().MapPointDB->GetPointType(pointId) == PointType::Portal) {
            return cell;
        }
    }
    Fail("map {} has no portal", World().CurMapId());
}

} // namespace

int Expedition::Rations() {
    // Rounds down: with room for 52, the party takes 41 rations.
    return static_cast<int>(Limit(OutsideType::Carry) * BREAD_SHARE_OF_THE_BAG);
}

void Expedition::Run(int mapId) {
    SetOut(mapId);
    // A search sets out straight onto its map. An ordinary trip starts on the last normal map and
    // may need the portal.
    if (World().CurMapId() != mapId) {
        TakePortalTo(mapId);
    }
    // The errand is chosen anew after each step, since a step or a visit can change what is in
    // sight and in reach.
    while (const std::optional<Cell> errand = NextErrand()) {
        if (World().CurPos() != *errand) {
            trail_.StepTowards(*errand);
        }
        Visit();
    }
    if (!fallen_) {
        trail_.WalkHome();
    }
    session_.Play(SECONDS_TO_TRAVEL);
}

void Expedition::SetOut(int mapId) {
    const bool isSearch = mapId == SPECIAL_MAP_ID;
    Press(isSearch ? GuideContent::SearchBtnUnlock : GuideContent::BarBtnUnlock);
    session_.Play(SECONDS_TO_PACK);
    const std::vector<int> team = Roster::LineUp();
    const ItemDic keys = isSearch ? ItemDic() : Scout::KeysToCarry(mapId);

    BagManager& bag = BagManager::Instance();
    bag.Repick();
    // Whatever Repick has put in is taken out, so that the bag holds just the bread, keys and
    // heroes chosen here.
    EmptyTheBag(bag);
    // Bread goes in before the keys, and no more of it than the warehouse holds.
    bag.TryAdd(ItemIds::FOOD, true, std::min(Rations(), Store().GetItem(ItemIds::FOOD)));
    for (const auto& [keyId, count] : keys) {
        bag.TryAdd(keyId, true, count);
    }
    for (const int heroId : team) {
        bag.TryAdd(heroId, false, 1);
    }
    if (!World().TrySetOut(isSearch ? mapId : World().LastNormalMapId())) {
        Fail("the party may not set out");
    }
    session_.report.CountDeparture();
    session_.report.Note(fmt::format("sets out for map {}", mapId));
    session_.Play(SECONDS_TO_TRAVEL);
}

void Expedition::TakePortalTo(int mapId) {
    trail_.WalkTo(PortalOf(World().CurMap()));
    World().SetMap(mapId, false, true);
    session_.Play(SECONDS_AT_A_POINT + SECONDS_TO_TRAVEL);
}

std::optional<Cell> Expedition::NextErrand() const {
    if (turnBack_ || fallen_) {
        return std::nullopt;
    }
    std::vector<Cell> errands = scout_.Errands(World().CurMapId());
    std::erase_if(errands, std::not_fn(Trail::IsInReach));
    if (errands.empty()) {
        return std::nullopt;
    }
    // Points in sight come before fog.
    return std::ranges::min(errands, {}, [](Cell cell) {
        // False sorts before true, so a visible point nine steps away beats a fogged cell two
        // steps away. Among equals the nearer one wins.
        return std::pair(!World().CurMap().Visible(cell), Trail::Distance(World().CurPos(), cell));
    });
}

void Expedition::Visit() {
    MapManager& world = World();
    if (!world.StepOnPoint() || world.CurPointStatus() == PointStatus::Collect) {
        return;
    }
    session_.Play(SECONDS_AT_A_POINT);
    const PointType type = world.CurPointType();
    // Tested before the errands, so a captured point on the way pays out even if the party is only
    // passing.
    if (type == PointType::Battle && world.CurPointStatus() == PointStatus::Capture) {
        TakeCaptureReward();
    } else if (!scout_.IsErrand(world.CurMapId(), world.CurPos())) {
        return;
    } else if (type == PointType::Shop || type == PointType::Bar) {
        Shop();
    } else if (type == PointType::Boss) {
        bossHunt_.Challenge([this] { CollectLoot(); });
        // The challenge is over for this trip, so the scout is told that no boss is due.
        scout_.bossMapId = 0;
    } else if (type == PointType::Selectable) {
        if (world.TryChooseInSeries(scout_.ChooseInSeries(world.CurPoint()))) {
            ClimbPoint();
        }
    } else if (world.TryUnlockPoint() && ClimbPoint() && type == PointType::Seal) {
        PassSeal();
    }
}

void Expedition::Shop() {
    // The point is compared first, so no wish is bought at the wrong shop. A purchase that the
    // game refuses stays on the list.
    std::erase_if(scout_.shopping, [this](const Wish& wish) {
        const bool isBought = wish.pointId == World().CurPoint() && wish.fulfil();
        if (isBought) {
            session_.report.Note("buys " + wish.name);
        }
        return isBought;
    });
}

void Expedition::TakeCaptureReward() {
    World().UpdateCaptureReward();
    CollectLoot();
}

bool Expedition::ClimbPoint() {
    // Read before the climb, as the note is written after the party has left the point.
    const int pointId = World().CurFloorsPoint();
    bool isWon = true;
    // Ends at the first fight not won, or when there is no further floor. A point without floors
    // therefore counts as won.
    while (isWon && World().TryStairUp()) {
        isWon = FightFloor();
    }
    World().ExitPoint();
    // That has started the autosave. The bot saves on closing the game; more would only be slow.
    SaveManager::Instance().PauseAutoSave();
    if (isWon) {
        session_.report.Note("wins " + DB().MapPointDB->GetRow(pointId).name());
    }
    if (fallen_) {
        AfterBattle::CarryPartyHome();
    }
    return isWon;
}

bool Expedition::FightFloor() {
    const int monsterId = Party().enemyId;
    BattleManager::Instance().InitBattle(Party().GetTeamMembers(), {monsterId});
    Fight fight({.breadToKeep = Trail::BreadForTheWayHome(), .mayFlee = true});
    const TeamTag winner = fight.Run([this] { session_.PlayFrame(); });
    // Taken before ClearBattle, while the battle that it describes still stands.
    const double shortfall = fight.Shortfall();
    BattleManager::Instance().ClearBattle();
    session_.Play(SECONDS_AROUND_A_FIGHT);
    if (winner == TeamTag::Ally) {
        CollectLoot();
        return true;
    }
    // A fight that the allies do not win is either lost or fled from. After a flight fallen_ stays
    // false, so the party leaves this point but goes on with its errands.
    fallen_ = winner == TeamTag::Enemy;
    Report& report = session_.report;
    ++(fallen_ ? report.Current().defeats : report.Current().retreats);
    report.Note(fmt::format("{} {}, {:.2f} times too weak", fallen_ ? "falls to" : "flees from",
                            DB().MonsterDB->GetRow(monsterId).name(), shortfall));
    scout_.RememberSetback(monsterId, shortfall);
    return false;
}

void Expedition::CollectLoot() {
    RoleManager::Instance().AddExperience(Party().GetExp());
    // Counted before the drops are collected, while they can still be read.
    scout_.CountLoot(Party().Drop());
    Party().CollectAllDrops();
}

void Expedition::PassSeal() {
    session_.report.CountSeal(Roster::Describe(Party().GetTeamMembers()));
    // From map 4 the party passes to map 5. No more errands follow there, because turnBack_ makes
    // NextErrand give nothing, and the party walks home.
    World().SetMap(World().CurMapId() + 1, false, true);
    turnBack_ = true;
}

} // namespace Deepward::Campaign
