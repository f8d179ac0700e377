/*
 * Follows heroes through the training window and the temple, from hiring and training to revival
 * and burial. Each step is first tried without the goods or given exactly what it costs, and the
 * result is read from the managers.
 */
#include "CityWindowTest.h"
#include "city/HeroManager.h"
#include "config/HeroDBManager.h"
#include "world/ExploreManager.h"

namespace Deepward {
namespace {

using testing::ElementsAre;
using RosterWindows = CityWindowTest;

constexpr int RECRUIT = 10000;
constexpr int SWORDSMAN = 10001;
constexpr int IMMORTAL_KNIGHT = 10033;

TEST_F(RosterWindows, ARecruitIsHiredAndThenTrainedInHisPlace) {
    Build({BuildingIds::TRAINING});
    Play("press trainBtn\npress recuitBtn\nuntil 要招募一名新兵吗\npress confirmBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("所需物品不足"));
    // The dialog stays open after the refusal, so the same button works once the cost is in stock.
    StoreManager::Instance().Add(DB().HeroDB->GetNeedItems(RECRUIT));
    Play("press confirmBtn");
    EXPECT_EQ(TextOf("heroCom/countText"), "1");

    StoreManager::Instance().Add(DB().HeroDB->GetNeedItems(SWORDSMAN));
    Play(R"(press 新兵
            until 请选择要升级的兵种
            press heroSelectList/10001
            until 要训练一名剑士吗
            press confirmBtn)");
    EXPECT_TRUE(Shows("剑士"));
    // Training uses up the recruit, who leaves the list as the swordsman enters it.
    EXPECT_FALSE(Shows("新兵"));
    EXPECT_EQ(HeroManager::Instance().GetHero(SWORDSMAN), 1);
    EXPECT_EQ(Held(ItemIds::COIN), 0);

    HeroManager::Instance().Add(10005, 1);
    Play("press closeBtn\npress trainBtn\npress 破晓战神\nuntil 当前兵种已升级至最高等级\npress "
         "离开");
}

TEST_F(RosterWindows, TheTempleRevivesForCandlesAndBuriesOnlyMortals) {
    Build({BuildingIds::WAREHOUSE, BuildingIds::TEMPLE});
    ExploreManager::Instance().SetData(ExploreDataType::Dead,
                                       {{SWORDSMAN, 2}, {IMMORTAL_KNIGHT, 1}});
    Play("press rightPageBtn\npress templeBtn\npress 剑士\npress reviveBtn");
    EXPECT_THAT(TakeTips(), ElementsAre("所需物品不足"));
    // The cost plus 3 leaves 3 candles, the number the window must show.
    Stock(ItemIds::REVIVE_MATERIAL, DB().HeroDB->GetReviveCost(SWORDSMAN) + 3);
    Play("press reviveBtn\nuntil 还魂烛：3");
    EXPECT_EQ(HeroManager::Instance().GetHero(SWORDSMAN), 1);

    // One of the two dead swordsmen was revived, so burying the other empties his entry.
    Play("press 剑士\npress buryBtn\nuntil 确认埋葬剑士？\npress alertCom/posBtn");
    EXPECT_EQ(Held(ItemIds::BURY_REWARD), DB().HeroDB->GetBuryReward(SWORDSMAN));
    EXPECT_FALSE(Shows("剑士"));

    Play("press 不朽骑士\npress buryBtn\nuntil 该单位是不朽的\npress alertCom/posBtn");
    // The knight is still among the dead after the confirmation: he cannot be buried.
    EXPECT_EQ(ExploreManager::Instance().Dead().at(IMMORTAL_KNIGHT), 1);
}

} // namespace
} // namespace Deepward
