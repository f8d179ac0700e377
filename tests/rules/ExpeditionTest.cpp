/*
 * Plays expeditions through the shared city and world managers: packing, walking, looting,
 * starving, climbing points, unlocking and changing maps. Items and heroes go from the store into
 * the bag, on to the party, and back into the store at the city, so the tests compare counts on
 * both sides. The order of calls matters: a point is reached with GoTo before ClimbAllFloors, and
 * the city's trigger event follows the arrival there.
 */
#include "city/HeroManager.h"
#include "city/OutsideManager.h"
#include "city/ProduceManager.h"
#include "city/StoreManager.h"
#include "config/BuildingIds.h"
#include "config/DBManager.h"
#include "config/HeroDBManager.h"
#include "config/ItemIds.h"
#include "config/MapPointDBManager.h"
#include "config/MonsterDBManager.h"
#include "core/CommonSetting.h"
#include "core/Counts.h"
#include "core/TipKind.h"
#include "core/save/SaveManager.h"
#include "support/rules/RulesTest.h"
#include "world/BagManager.h"
#include "world/ExploreManager.h"
#include "world/MapManager.h"

namespace Deepward {

namespace {

using ItemIds::FOOD;
using testing::ElementsAre;

constexpr int RECRUIT = 10000;
constexpr int WOOD = 30002;
constexpr int COPPER_KEY = 30040;
constexpr int CITY = 100;
constexpr int OUTPOST = 123;
constexpr int LOCKED_LAIR = 124;
constexpr int SEAL = 125;
constexpr int ARENA = 126;

class ExpeditionTest : public RulesTest {
protected:
    void SetUp() override {
        // A refusal to move adds a lock and a release takes one away. The floor at zero keeps a
        // release without an earlier lock from cancelling a later one.
        world.ExecuteOnSetPlayerCanMove.Add(
            &scene, [this](bool canMove) { locks = std::max(locks + (canMove ? -1 : 1), 0); });
    }

    /// Paces between two cells beside the city and returns the steps taken.
    int Pace(int steps) {
        const Cell centre = world.CurMap().CenterPoint();
        int taken = 0;
        // The target alternates between centre + {1, 0} and centre + {1, 1}. The first refused
        // move ends the loop, so the result can be less than the steps asked for.
        while (taken < steps && world.TryMoveTo(centre + Cell{1, taken % 2})) {
            ++taken;
        }
        return taken;
    }

    int ClimbAllFloors() {
        while (world.TryStairUp()) {
        }
        // The floor is read first, because ExitPoint ends the climb that the number belongs to.
        const int floors = world.CurFloor();
        world.ExitPoint();
        return floors;
    }

    StoreManager& store = StoreManager::Instance();
    HeroManager& heroes = HeroManager::Instance();
    BagManager& bag = BagManager::Instance();
    ExploreManager& party = ExploreManager::Instance();
    MapManager& world = MapManager::Instance();
    const int meal = OutsideManager::Instance().GetOpenMax(OutsideType::Meal);
    Object scene;
    int locks = 0;
};

TEST_F(ExpeditionTest, PackingNeitherLosesNorDoublesAnything) {
    store.Add(FOOD, 1000);
    heroes.Add(RECRUIT, 1);
    EXPECT_THAT(bag.SortedItems(), ElementsAre(FOOD));
    bag.Repick();
    EXPECT_FALSE(bag.TryAdd(FOOD, true, bag.CarryLimit() + 1));
    EXPECT_FALSE(bag.TryAdd(RECRUIT, false, 2));
    EXPECT_TRUE(bag.TryAdd(FOOD, true, 12) && bag.TrySub(FOOD, true, 2) &&
                bag.TryAdd(RECRUIT, false, 1));
    EXPECT_TRUE(bag.ReadyToExplore());
    bag.Repick();
    // 12 of the 1000 food were packed and 2 put back, so 990 remain. The second Repick must not
    // take the same 10 again.
    EXPECT_EQ(store.GetItem(FOOD), 990);

    Restart();
    bag.SendBack();
    EXPECT_EQ(store.GetItem(FOOD), 1000);
    EXPECT_EQ(heroes.GetHero(RECRUIT), 1);

    store.Sub(FOOD, 996);
    bag.Repick();
    EXPECT_EQ(bag.CarryInfo().count, 4);
    world.AccessCity(false, true, BackCityReasonEnum::None);
    // The party has already left with these 4 food, so sending the bag back must return nothing,
    // or they would exist twice.
    bag.SendBack();
    Restart();
    EXPECT_EQ(store.GetItem(FOOD), 0);
    EXPECT_EQ(party.Food(), 4);
    EXPECT_THAT(party.GetTeamMembers(), ElementsAre(RECRUIT));
}

TEST_F(ExpeditionTest, ATeamTakesOneUnitOfALimitGroup) {
    constexpr int COLOSSUS = 10032;
    constexpr int WITCH = 10035;
    bag.Add(RECRUIT, false, 2);
    bag.Add(COLOSSUS, false, 1);
    EXPECT_TRUE(bag.CheckAllHeroLimit());
    EXPECT_TRUE(bag.CheckHerolimit(RECRUIT));
    // One COLOSSUS blocks both a second one and the WITCH, which shares its limit group. Add does
    // not enforce the limit, so the test can still put both into the bag.
    EXPECT_FALSE(bag.CheckHerolimit(COLOSSUS));
    EXPECT_FALSE(bag.CheckHerolimit(WITCH));
    bag.Add(WITCH, false, 1);
    EXPECT_FALSE(bag.CheckAllHeroLimit());
}

TEST_F(ExpeditionTest, ComingHomeBringsLootAndHeroesAndKeepsTheOpenBread) {
    SetOut({{FOOD, 5}}, {{RECRUIT, 2}});
    EXPECT_FALSE(world.TryMoveTo({-1, 0}));
    Pace(1);
    party.SetData(ExploreDataType::Drop, {{WOOD, 1000}, {ItemIds::COIN, 70}});
    // The first step opened one of the 5 breads, so 4 still take up room.
    const int room = party.CarryLimit() - 4;
    EXPECT_EQ(party.CollectDropAsPossible(WOOD), room);
    EXPECT_EQ(party.CollectDropAsPossible(WOOD), 0);
    // The pack is already full of wood, yet all 70 coins go in, because they need no room.
    EXPECT_EQ(party.CollectDropAsPossible(ItemIds::COIN), 70);
    EXPECT_TRUE(party.TryDropCarry(WOOD, 1));
    // With a room of 16, for example, 984 wood would stay behind, and the one thrown back makes
    // 985.
    EXPECT_EQ(party.Drop().at(WOOD), 1000 - room + 1);
    EXPECT_EQ(store.GetItem(WOOD), 0);

    GoTo(CITY);
    EventManager::Instance().TriggerEvent(EventEnum::OnPointTrigger);
    EXPECT_EQ(store.Items(), (ItemDic{{FOOD, 4}, {ItemIds::COIN, 70}, {WOOD, room - 1}}));
    EXPECT_EQ(heroes.GetHero(RECRUIT), 2);
    EXPECT_TRUE(party.Carry().empty() && party.Team().empty());
    EXPECT_EQ(party.HalfBread(), meal - 1);
    EXPECT_EQ(locks, 1);
    EXPECT_TRUE(ProduceManager::Instance().GetOnlineStatus());
}

TEST_F(ExpeditionTest, AStarvedPartyIsLostToTheTemple) {
    Heard<std::string, int, TipKind> tips(EventEnum::OnTipRequest);
    SetOut({{FOOD, 2}, {COPPER_KEY, 1}}, {{RECRUIT, 2}});
    // Two breads feed 2 * meal steps. Then come 4 hungry steps with a tip each, the first
    // announcing 3 steps left. Death ends the walk long before the bound of 100 matters.
    EXPECT_EQ(Pace(100), 2 * meal + 4);
    ASSERT_EQ(tips.Count(), 4);
    EXPECT_EQ(tips.Values().front(), "队伍正在挨饿，剩余步数3");
    EXPECT_TRUE(world.Citin());
    EXPECT_EQ(store.GetItem(COPPER_KEY) + heroes.GetHero(RECRUIT), 0);

    Heard<> deaths(EventEnum::OnStarveToDeath);
    EXPECT_EQ(Pace(1), 0);
    EXPECT_EQ(deaths.Count(), 0) << "nobody starves in the city";

    EXPECT_FALSE(party.TryReviveDead(RECRUIT, 1));
    // Two recruits died: one is revived for its cost, the other is buried for a reward, and a
    // second burial finds nobody left.
    store.Add(ItemIds::REVIVE_MATERIAL, DB().HeroDB->GetReviveCost(RECRUIT));
    EXPECT_TRUE(party.TryReviveDead(RECRUIT, 1));
    EXPECT_TRUE(party.TryBuryDead(RECRUIT, 1));
    EXPECT_FALSE(party.TryBuryDead(RECRUIT, 1));
    EXPECT_EQ(heroes.GetHero(RECRUIT), 1);
    EXPECT_EQ(store.GetItem(ItemIds::BURY_REWARD), DB().HeroDB->GetBuryReward(RECRUIT));
}

TEST_F(ExpeditionTest, ACapturedPointGivesItsRewardOncePerVisit) {
    Heard<int> captures(EventEnum::OnNewPointCapture);
    Heard<> entries(EventEnum::OnPointEntry);
    GoTo(OUTPOST);
    EXPECT_EQ(ClimbAllFloors(), DB().MapPointDB->GetFloorCount(OUTPOST));
    EXPECT_EQ(party.GetExp(), DB().MonsterDB->GetRow(party.enemyId).EXP());
    EXPECT_THAT(captures.Values(), ElementsAre(OUTPOST));
    EXPECT_GT(world.CurExplorationDegree(), 0);

    world.UpdateCaptureReward();
    EXPECT_THAT(party.SortedDrop(), ElementsAre(DB().MapPointDB->GetRow(OUTPOST).after_reward()));
    // This is still the visit of the capture, so no entry is reported; after a new SetOut the same
    // call reports one.
    world.TriggerPoint();
    EXPECT_EQ(entries.Count(), 0);
    SetOut({}, {});
    GoTo(OUTPOST);
    world.TriggerPoint();
    EXPECT_EQ(entries.Count(), 1);
}

TEST_F(ExpeditionTest, FloorsHoldThePartyAndAreNeverSaved) {
    SetOut({{COPPER_KEY, 1}}, {});
    SaveManager::Instance().ContinueAutoSave();
    GoTo(OUTPOST);
    Wait(2);
    world.TryStairUp();
    world.TryStairUp();
    EXPECT_EQ(locks, 1);
    store.Add(ItemIds::COIN, 5);
    Wait(2);
    Stop();
    Start();
    EXPECT_EQ(world.CurPoint(), OUTPOST);
    EXPECT_EQ(world.CurFloor(), 0);
    // The coins were added while the party stood on a floor. Their loss shows that nothing was
    // saved there, and that loading returned to the arrival at the point.
    EXPECT_EQ(store.GetItem(ItemIds::COIN), 0);

    ClimbAllFloors();
    EXPECT_EQ(locks, 0);
    Wait(2);
    Stop();
    Start();
    EXPECT_EQ(world.CurPointStatus(), PointStatus::Capture);
}

TEST_F(ExpeditionTest, ACarriableKeyComesFromThePartyAndAUniqueOneIsKept) {
    store.Add(COPPER_KEY, 1);
    GoTo(LOCKED_LAIR);
    EXPECT_FALSE(world.TryUnlockPoint());
    party.AddCarry(COPPER_KEY, 1);
    EXPECT_TRUE(world.TryUnlockPoint());
    EXPECT_TRUE(world.TryUnlockPoint());
    // The second unlock succeeded because the point was already open, so one key was spent. Its
    // entry stays with a count of 0.
    EXPECT_EQ(party.Carry().at(COPPER_KEY), 0);

    constexpr int LOCKED_SEAL = 165;
    const int relic = DB().MapPointDB->GetRow(LOCKED_SEAL).need_item();
    world.SetMap(3, true, true);
    GoTo(LOCKED_SEAL);
    EXPECT_FALSE(world.TryUnlockPoint());
    store.Add(relic, 1);
    EXPECT_TRUE(world.TryUnlockPoint());
    // This item is looked for in the store and is not used up, unlike the key above.
    EXPECT_EQ(store.GetItem(relic), 1);
}

TEST_F(ExpeditionTest, ASealOpensTheNextMapAndPlacesItsArena) {
    world.SetMap(2, false, true);
    EXPECT_EQ(world.CurMapId(), 1);
    EXPECT_EQ(world.ArenaDic().at(2).front().second, MapManager::NOWHERE);
    GoTo(SEAL);
    ClimbAllFloors();
    // The cell is read after the climb, since the arena lies NOWHERE until the seal is captured.
    const auto [arenaId, cell] = world.ArenaDic().at(2).front();
    EXPECT_EQ(world.GetMap(2).points.at(cell), arenaId);

    world.SetMap(2, false, true);
    world.SetMap(CommonSetting::SPECIAL_MAP_ID, true, true);
    EXPECT_EQ(world.LastNormalMapId(), 2);
    EXPECT_ANY_THROW(world.SetMap(50, true, true));
    EXPECT_TRUE(world.Citin());
}

TEST_F(ExpeditionTest, AnArenaCoolsDownInsteadOfBeingCaptured) {
    const int cooldown = DB().MapPointDB->GetRow(ARENA).point_cd() * 60;
    EXPECT_EQ(world.CurMap().GetArenaEnterCooldown(ARENA), 0);
    GoTo(ARENA);
    ClimbAllFloors();
    EXPECT_FALSE(world.HasCapturePoint(ARENA));
    Restart(600);
    EXPECT_EQ(world.CurMap().GetArenaEnterCooldown(ARENA), cooldown - 600);
    // The clock is now 600 seconds past the end, and the cooldown must stop at 0 instead of
    // turning negative.
    Skip(cooldown);
    EXPECT_EQ(world.CurMap().GetArenaEnterCooldown(ARENA), 0);
}

TEST_F(ExpeditionTest, ASeriesAdvancesWithTheChosenMemberAndCostsEnergy) {
    constexpr int ROOT = 774;
    const std::vector<int> series = DB().MapPointDB->GetSelectablePointSeries(ROOT);
    Build(BuildingIds::SEARCH);
    world.SetMap(CommonSetting::SPECIAL_MAP_ID, true, true);
    GoTo(ROOT);
    int energy = CommonSetting::ENERGY_LIMIT;
    // The later member goes first and brings the progress to 2. The earlier one must leave it at
    // 2, though it still costs the energy of its own row.
    for (const int member : {series.at(1), series.at(0)}) {
        const auto& row = DB().MapPointDB->GetRow(member);
        world.CurMap().ChoosePointInSelectablePointSeries(ROOT, member);
        ClimbAllFloors();
        energy -= row.need_item_num();
        EXPECT_EQ(party.enemyId, row.boss_id());
        EXPECT_EQ(ProduceManager::Instance().EnergyNum(), energy);
        EXPECT_EQ(world.CurMap().GetSelectablePointProgress(ROOT), 2);
    }
}

} // namespace

} // namespace Deepward
