/*
 * Tests the lookups of the config tables against a few handmade rows, without starting a game.
 * Fill encodes rows column by column and puts them into the accessor that DB() then returns, so
 * the queries read them as they would read real records. Items and monsters are filled for every
 * test because many other tables refer to them; the rest is filled where it is needed. Ranges are
 * given equal bounds, which makes rewards that are drawn from them predictable.
 */
#include "config/BuildingDBManager.h"
#include "config/ControlDBManager.h"
#include "config/DBManager.h"
#include "config/ExtraSkillDBManager.h"
#include "config/FieldDBManager.h"
#include "config/HeroDBManager.h"
#include "config/ItemDBManager.h"
#include "config/MapDBManager.h"
#include "config/MapPointDBManager.h"
#include "config/MonsterDBManager.h"
#include "config/RogueChestDBManager.h"
#include "config/RogueMonsterDBManager.h"
#include "config/StorytextDBManager.h"
#include "config/StrengthenDBManager.h"
#include "config/TerrainDBManager.h"
#include "config/WorkerDBManager.h"
#include "core/GameDefine.h"
#include "platform/base/Log.h"

#include <gmock/gmock.h>

using namespace Deepward;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

constexpr int WOOD = 5;
constexpr int ORE = 7;
// An id between the two real ones that has no row, used to show how each query treats an unknown
// item.
constexpr int NO_ITEM = 6;
constexpr char DEFAULT_ICON[] = "ui://askus2z5kqi08z";

using List = std::vector<int>;

/// A row from the values of its first columns, in the order of the schema.
class Columns {
public:
    template <typename... Values>
    Columns(const Values&... values) {
        ConfigRecords::RecordWriter writer;
        int tag = 0;
        (writer.Write(tag++, values), ...);
        writer.Finish(bytes_);
    }

    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

template <typename Accessor>
void Fill(TableSlot<Accessor> DBManager::*table, std::initializer_list<Columns> rows) {
    // Renew starts the table over: a second Fill of the same table replaces its rows and does not
    // add to them.
    Accessor& accessor = (DBManager::Instance().*table).Renew();
    auto records = accessor.GetAll();
    for (const Columns& row : rows) {
        records.emplace_back(row.Bytes());
    }
    accessor.SetRows(std::move(records));
}

ConfigRecords::HeroDB Hero(int id, int level, int heroClass) {
    ConfigRecords::HeroDB hero;
    hero.SetHero_id(id);
    hero.SetLevel(level);
    hero.SetHero_type(heroClass);
    return hero;
}

class Queries : public testing::Test {
protected:
    void SetUp() override {
        Fill(&DBManager::ItemDB,
             {{WOOD, "木材", "", "wood"},
              {ORE, "矿石", "", "", 2, WOOD, 2, ORE, -1, WOOD, 3, 1, 0, 0, 0, 0, 0, 0, WOOD, 4}});
        Fill(&DBManager::MonsterDB,
             {{21, "狼", 1, 0, 1, 1, 0, 2, 0, "", 0, List{}, WOOD, List{2, 2}, WOOD, List{1, 1},
               "wolf"},
              {22, "熊", 1, 0, 1, 1, 0, 3, 0, "", 0, List{}, WOOD, List{0, 0}, ORE, List{3}}});
    }
    // The tables live in singletons, so without this the rows of one test would still be there in
    // the next.
    void TearDown() override { Singletons::ReleaseAll(); }
};

TEST_F(Queries, RecipesAndJobsKeepNegativeCountsAndPricesDropThem) {
    // Wood is named twice, with 2 and 3, and the counts are added to 5. The -1 of ore is kept.
    EXPECT_THAT(DB().ItemDB->GetMaterial(ORE), ElementsAre(Pair(WOOD, 5), Pair(ORE, -1)));

    // The first pair is what the job makes and the others are what it uses: ore gives 3 - 1 = 2
    // and wood -2. The item without a row is left out. Ore comes first although its id is higher,
    // so the result keeps the order in which items were met.
    Fill(&DBManager::WorkerDB, {{1, "", "", "", 0, 0, ORE, 3, WOOD, 2, ORE, 1, NO_ITEM, 5}});
    EXPECT_THAT(DB().WorkerDB->GetProduce(1), ElementsAre(Pair(ORE, 2), Pair(WOOD, -2)));

    // The -1 is dropped, not subtracted, so the price stays at 2 wood.
    Fill(&DBManager::BuildingDB, {{1, "", "", 1, 0, 0, 0, WOOD, 2, WOOD, -1, NO_ITEM, 4}});
    EXPECT_THAT(DB().BuildingDB->GetCost(1), ElementsAre(Pair(WOOD, 2)));
}

TEST_F(Queries, ItemsAnswerForKnownIdsAndOnlyFlagsAcceptOthers) {
    const auto& items = DB().ItemDB;
    EXPECT_TRUE(items->Creatable(ORE) && items->Visible(ORE));
    // A flag of an unknown item is simply false, whereas asking for its name throws.
    EXPECT_FALSE(items->Creatable(WOOD) || items->Unique(ORE) || items->Visible(NO_ITEM));
    EXPECT_EQ(items->GetReward(ORE), (ItemCount{WOOD, 4}));
    EXPECT_EQ(items->GetReward(WOOD), ItemCount{});
    EXPECT_EQ(items->ItemDicToStr({{ORE, 5}, {WOOD, 2}}), "矿石×5，木材×2");
    EXPECT_THROW(items->GetName(NO_ITEM), std::runtime_error);
}

TEST_F(Queries, MissingPicturesFallBackExceptForSkillsAndTracks) {
    Fill(&DBManager::BuildingDB, {{1}});
    Fill(&DBManager::ExtraSkillDB, {{1}});
    Fill(&DBManager::StrengthenDB, {{1, "", "", 1}});
    EXPECT_EQ(DB().ItemDB->GetUrlTypeTwo(WOOD), "ui://Icon/wood_02");
    EXPECT_EQ(DB().ItemDB->GetUrlTypeTwo(ORE), DEFAULT_ICON);
    // Building 2 has no row at all and still gets the default icon, while the skill and the track
    // below have rows without a picture and get an empty string or a bare prefix.
    EXPECT_EQ(DB().BuildingDB->GetUrl(2), DEFAULT_ICON);
    EXPECT_EQ(DB().ExtraSkillDB->GetUrl(1), "");
    EXPECT_EQ(DB().StrengthenDB->GetUrl(StrengthenType::Health), "ui://Icon/");
    EXPECT_EQ(DB().MonsterDB->GetUrl(21), GameDefine::RES_CDN_PATH + "Enemies/wolf.png");
    EXPECT_EQ(DB().MonsterDB->GetUrl(22), GameDefine::RES_CDN_PATH + "Enemies/moster_01.png");
}

TEST_F(Queries, OnlyLevelsOneToSixHaveABadge) {
    // Levels 0 and 7 lie just outside the range on either side, and 6 is its upper end.
    DBManager::Instance().HeroDB.Renew().SetRows({Hero(1, 0, 1), Hero(2, 6, 1), Hero(3, 7, 1)});
    EXPECT_EQ(DB().HeroDB->GetLevelUrl(1), "");
    EXPECT_EQ(DB().HeroDB->GetLevelUrl(2), "ui://Icon/star_06");
    EXPECT_EQ(DB().HeroDB->GetLevelUrlTypeTwo(2), "ui://Icon/star_06_type_2");
    EXPECT_EQ(DB().HeroDB->GetLevelUrlTypeTwo(3), "");
}

TEST_F(Queries, GatheringUsesTheHighestUnlockedFieldAndFiltersNothing) {
    // The rows are out of order on purpose of the check: the choice goes by id, not by place in
    // the table.
    Fill(&DBManager::FieldDB,
         {{3, ORE, WOOD, List{9, 9}, ORE, List{1, 1}, List{WOOD, NO_ITEM}, 100, List{1, 2}},
          {1, NO_ITEM, WOOD, List{2, 2}, 0, List{0, 0}, List{ORE}, 0, List{1}},
          {2, WOOD, WOOD, List{4}}});
    const auto& fields = DB().FieldDB;
    // With nothing unlocked the first field is used, even though its own item is not unlocked.
    // Item 0 with a count of 0 stays in the result.
    EXPECT_THAT(fields->GetGather([](int) { return false; }),
                ElementsAre(Pair(WOOD, 2), Pair(0, 0)));
    // Field 3 gives 9 wood and 1 ore, and its extra list adds 1 wood and 2 of the unknown item, so
    // wood comes to 10.
    EXPECT_THAT(fields->GetGather([](int) { return true; }),
                ElementsAre(Pair(WOOD, 10), Pair(ORE, 1), Pair(NO_ITEM, 2)));
    // Wood unlocks field 2, whose range has one entry instead of two.
    EXPECT_THROW(fields->GetGather([](int item) { return item == WOOD; }), std::out_of_range);
}

TEST_F(Queries, AStrengthenBonusComesFromTheColumnOfItsTrack) {
    // The bonus columns hold 1 to 5, so the value returned tells which column was read. Attack has
    // no row: level 0 answers 0 without one, but level 1 throws.
    Fill(&DBManager::StrengthenDB, {{2, "", "", 1, 1, 2, 3, 4, 5}, {5, "", "", 1, 1, 2, 3, 4, 5}});
    const auto& tracks = DB().StrengthenDB;
    EXPECT_EQ(tracks->GetStrenthenValue(StrengthenType::Accuracy, 1), 2);
    EXPECT_EQ(tracks->GetStrenthenValue(StrengthenType::Deffence, 1), 5);
    EXPECT_EQ(tracks->GetStrenthenValue(StrengthenType::Attack, 0), 0);
    EXPECT_THROW(tracks->GetStrenthenValue(StrengthenType::Attack, 1), std::runtime_error);

    Log::Recorder errors;
    // A track outside the enum is logged and counts as 0 instead of throwing, so the recorder has
    // to exist before the call.
    EXPECT_EQ(tracks->GetStrenthenValue(StrengthenType{9}, 1), 0);
    EXPECT_THAT(errors.Take(), ElementsAre("Undefined Strengthen Type !!!"));
}

TEST_F(Queries, AStoryExistsOnlyWithALineZero) {
    Fill(&DBManager::StorytextDB, {{1, 3, "终"}, {1, 0}, {2, 1, "无头"}});
    EXPECT_THAT(DB().StorytextDB->GetStory(1).value(), ElementsAre(Pair(0, ""), Pair(3, "终")));
    EXPECT_FALSE(DB().StorytextDB->GetStory(2));
    EXPECT_FALSE(DB().StorytextDB->GetStory(-1));
}

TEST_F(Queries, CountersFollowTheMonsterTableInUse) {
    DBManager::Instance().HeroDB.Renew().SetRows({Hero(1, 1, 1)});
    // Monster 21 is of class 2 in the normal table and of class 4 here, so the flag alone changes
    // which row of ControlDB applies.
    Fill(&DBManager::RogueMonsterDB, {{21, "", 1, 0, 1, 1, 0, 4}});
    Fill(&DBManager::ControlDB, {{1, "", "", List{2}, List{2, 3}, 150, 80},
                                 {2, "", "", List{}, List{}, 0, 0, 30},
                                 {4, "", "", List{}, List{}, 0, 0, 50}});
    const auto& classes = DB().ControlDB;
    // Class 2 is in both lists of class 1, and the bonus of 150 percent wins over the 80. Monster
    // 22 is of class 3, which is only in the second list. Class 4 is in neither and leaves the
    // factor at 1.
    EXPECT_EQ(classes->GetRestrainMutiplier(1, 21, false), 1.5F) << "a class in both lists";
    EXPECT_EQ(classes->GetRestrainMutiplier(1, 22, false), 0.8F);
    EXPECT_EQ(classes->GetRestrainMutiplier(1, 21, true), 1.0F);
    EXPECT_EQ(classes->GetShieldMultiplier(21, false), 0.3F);
    EXPECT_EQ(classes->GetShieldMultiplier(21, true), 0.5F);
}

TEST_F(Queries, OnlyTheLastFloorHasTheBossAndThePrizes) {
    Fill(&DBManager::MapPointDB,
         {{1, "", "", 2, 0, 0, List{21}, "", 22, List{WOOD, NO_ITEM, ORE, WOOD}}, {2, "", "", 1}});
    int enemy = 0;
    // Floor 1 has monster 21, whose two wood rewards of 2 and 1 make 3; the prizes are not
    // included.
    EXPECT_THAT(DB().MapPointDB->GetBattleReward(1, 1, enemy), ElementsAre(Pair(WOOD, 3)));
    EXPECT_EQ(enemy, 21);
    // On the last floor the boss adds nothing, as one range is 0 and the other has a single entry.
    // The prizes count one each: two wood and one ore, without the unknown item.
    EXPECT_THAT(DB().MapPointDB->GetBattleReward(1, 2, enemy),
                ElementsAre(Pair(WOOD, 2), Pair(ORE, 1)));
    EXPECT_EQ(enemy, 22);
    EXPECT_THROW(DB().MapPointDB->GetMonster(2, 1), std::exception);
}

TEST_F(Queries, ASeriesEndsAtItsLastPointOrAtARepeatedOne) {
    const auto link = [](int id, int next) {
        return Columns(id, "", "", 1, 0, 0, List{}, "", 0, List{}, 10, next);
    };
    // Points 2 and 3 lead to each other, so the walk must stop at the first repeat or it would
    // never end. Point 99 has no row, which ends the series at 4.
    Fill(&DBManager::MapPointDB, {link(1, 2), link(2, 3), link(3, 2), link(4, 99)});
    EXPECT_THAT(DB().MapPointDB->GetSelectablePointSeries(1), ElementsAre(1, 2, 3));
    EXPECT_THAT(DB().MapPointDB->GetSelectablePointSeries(4), ElementsAre(4));
}

TEST_F(Queries, ACaptureRewardNeedsAnItemAndARange) {
    const auto giving = [](int id, int item, const List& range) {
        return Columns(id, "", "", 1, 0, 0, List{}, "", 0, List{}, 1, 0, "", "", "", "", 0, "", "",
                       item, range);
    };
    // A range with one entry or an unknown item gives an empty reward, but an empty range for a
    // known item throws.
    Fill(&DBManager::MapPointDB, {giving(1, ORE, {2, 2}), giving(2, ORE, {3}),
                                  giving(3, NO_ITEM, {2, 2}), giving(4, ORE, {})});
    EXPECT_EQ(DB().MapPointDB->GetCaptureReward(1), (ItemCount{ORE, 2}));
    EXPECT_EQ(DB().MapPointDB->GetCaptureReward(2), ItemCount{});
    EXPECT_EQ(DB().MapPointDB->GetCaptureReward(3), ItemCount{});
    EXPECT_THROW(DB().MapPointDB->GetCaptureReward(4), std::runtime_error);
}

TEST_F(Queries, AMapRequestsItsPointsInFileOrderWithinItsReach) {
    Fill(&DBManager::MapPointDB, {{1}, {2}});
    Fill(&DBManager::TerrainDB, {{1, "", 100, 12, 11, "", "grass", 5, "", -1, "rock", 2}});
    // All three rows belong to map 1 and are answered in table order, not sorted. The 12 lies
    // beyond the reach of 11 and is brought down to it.
    Fill(&DBManager::MapDB, {{1, "", "", 11, 2, 0, 99, 1}, {1, "", "", 12, 1}, {1, "", "", 3, 1}});
    EXPECT_THAT(DB().MapDB->GetPoint(1),
                ElementsAre(PointRequest{11, 2}, PointRequest{11, 1}, PointRequest{3, 1}));
    EXPECT_THAT(DB().MapDB->GetPoint(2), IsEmpty());
    EXPECT_FALSE(DB().MapDB->IsMapId(1));
    EXPECT_EQ(DB().TerrainDB->GetSize(1), (Cell{11, 12}));
    // The terrain without a name is left out of both lists, so names and weights still match by
    // position.
    EXPECT_THAT(DB().TerrainDB->GetTerrainNames(1), ElementsAre("grass", "rock"));
    EXPECT_THAT(DB().TerrainDB->GetTerrainWeights(1), ElementsAre(5, 2));
}

TEST_F(Queries, TrialListsAreInIdOrderAndNeedAllTheirRows) {
    // The list takes ids 1 to 4 whatever their order in the table and ignores 5. Without row 3 it
    // throws instead of returning a shorter list.
    Fill(&DBManager::RogueChestDB, {{4, "金"}, {5, "多"}, {2, "铜"}, {1, "木"}, {3, "银"}});
    EXPECT_THAT(DB().RogueChestDB->GetNameList(), ElementsAre("木", "铜", "银", "金"));
    Fill(&DBManager::RogueChestDB, {{1}, {2}, {4}});
    EXPECT_THROW(DB().RogueChestDB->GetWeightList(), std::runtime_error);
}

} // namespace
