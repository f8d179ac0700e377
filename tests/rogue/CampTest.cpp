/*
 * Plays the camp and chest rooms of a trial by pressing buttons, then compares the run's record
 * with what the room should have given or taken. The team is the list in members, where a unit may
 * occur twice; the bench is heroes_rogue, a count for each unit. A run is written into the save
 * before the main game is entered, then resumed from the city. Several tests restart the game
 * inside a room to show that a gift is kept, given once, and closes the room.
 */
#include "city/StoreManager.h"
#include "config/DBManager.h"
#include "config/HeroDBManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Stage.h"
#include "rogue/Explore_rougeManager.h"
#include "rogue/TrialCamp.h"
#include "rogue/TrialTest.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace Deepward {
namespace {

using testing::ElementsAre;

class CampTest : public TrialTest {
protected:
    // Leaves the player inside the camp with the given team and bench. Both are written after
    // PrepareRunBefore, because that calls Init on the run, and before the game is entered and the
    // run resumed.
    TrialRoom EnterCamp(const std::vector<int>& team, const ItemDic& bench) {
        const TrialRoom camp = PrepareRunBefore(RoomType::Camp);
        Run().members = team;
        Run().heroes_rogue = bench;
        EnterMainGame();
        ResumeRun();
        Enter(camp);
        Play("until 一个休息处");
        return camp;
    }

    // Needs the camp window to be open. Leaving is still possible in a used-up camp, so only the
    // recruit and upgrade buttons count.
    static bool IsUsedUp() {
        const Node& camp = Stage::Ui().Get("pointCom");
        return !camp.Get("posBtn").IsPressable() && !camp.Get("negBtn").IsPressable();
    }

    /// The game is killed once the autosave has written what the room gave, and started again.
    void KillAndResume() {
        Play("wait 1.1");
        RestartMainGame();
        ResumeRun();
    }

    /// The room is crossed out and shut, and the way goes on from it.
    static void ExpectPassed(const TrialRoom& room) {
        const Node& map = *Stage::FindWithTag("RogueMap");
        const Node& button = map.Get("Room_" + std::to_string(room.value));
        EXPECT_FALSE(button.IsPressable());
        // The cross is a child of the map and not of the room's button, so the two are matched by
        // their exact position.
        EXPECT_TRUE(std::ranges::any_of(map.Children(), [&](const Handle<Node>& child) {
            return child->Name() == "RedX" && child->WorldPosition() == button.WorldPosition();
        }));
        for (const std::optional<int> next : {room.left, room.right}) {
            if (next) {
                EXPECT_TRUE(map.Get("Room_" + std::to_string(*next)).IsPressable());
            }
        }
    }
};

TEST_F(CampTest, ARecruitGoesToTheBenchAndUsesTheCampUp) {
    EnterCamp({10063}, {});
    const std::vector<int> offers = TrialCamp::Offers();
    // The second offer is taken, so a camp that hands out its first one whatever is pressed would
    // fail.
    const auto& hero = DB().HeroDB->GetRow(offers[1]);
    Play("press 招募新兵\nuntil 请选择要招募的兵种");
    Play("press " + hero.name());
    Play("press confirmBtn\nuntil " + hero.message());
    EXPECT_EQ(Run().heroes_rogue, (ItemDic{{offers[1], 1}}));
    EXPECT_TRUE(IsUsedUp());
    EXPECT_NE(TrialCamp::Offers(), offers);
}

TEST_F(CampTest, OnlyAConfirmedUpgradeChangesAUnit) {
    // Two of the same unit wait on the bench, so the upgrade has to take one and leave the other:
    // 10060 goes from 2 to 1, and one 10074 joins.
    EnterCamp({10069}, {{10060, 2}});
    Play("press 选择一名英雄升级");
    Play("press 试炼之王\nuntil 当前兵种已升级至最高等级\npress heroSelectCom/closeBtn");
    Play("press 灰袍术士\npress 咒术宗师");
    // Backs out at the last step, with the new unit already chosen: neither the bench nor the camp
    // may have changed.
    Play("press quitBtn\npress trainCom/closeBtn");
    EXPECT_EQ(Run().heroes_rogue, (ItemDic{{10060, 2}}));
    EXPECT_FALSE(IsUsedUp());

    Play("press 选择一名英雄升级\npress 灰袍术士\npress 咒术宗师\npress 接受");
    EXPECT_EQ(Run().heroes_rogue, (ItemDic{{10060, 1}, {10074, 1}}));
    EXPECT_THAT(Run().members, ElementsAre(10069));
    EXPECT_FALSE(Stage::Find("trainCom"));
    EXPECT_TRUE(IsUsedUp());
}

TEST_F(CampTest, ClosingTheGameInTheUpgradeWindowDoublesNoUnit) {
    EnterCamp({10063, 10060}, {{10060, 1}});
    Play("press 选择一名英雄升级");
    // The window counts team and bench together, one 10060 from each. The save must still hold
    // them apart after the restart, or the unit would be doubled.
    EXPECT_EQ(TextOf("heroCom/countText"), "2");
    Play("wait 2");
    RestartMainGame();
    EXPECT_THAT(Run().members, ElementsAre(10063, 10060));
    EXPECT_EQ(Run().heroes_rogue, (ItemDic{{10060, 1}}));
}

TEST_F(CampTest, UnitsMoveBetweenTheTeamAndTheBench) {
    constexpr int BREAD = 30006;
    EnterCamp({10066, 10063, 10063, 10058, 10057}, {{10060, 2}});
    StoreManager::Instance().Add(BREAD, 9);
    Saved().bagItems[BREAD] = 5;
    const int bread = StoreManager::Instance().GetItem(BREAD);

    // The first press on heroCom brings the team from 5 to 6; the second is refused because it is
    // full. Sending 夜枭 to the bench makes it 5 again.
    Play("press 上阵队伍\npress heroCom\npress heroCom\nuntil 队伍人数已满\npress 夜枭");
    EXPECT_TRUE(Sees("5/6"));
    Play("press bagCom/closeBtn");
    // The newcomer stands between 10063 and 10058, not at the end, and ElementsAre checks that
    // order too.
    EXPECT_THAT(Run().members, ElementsAre(10063, 10063, 10060, 10058, 10057));
    EXPECT_EQ(Run().heroes_rogue, (ItemDic{{10060, 1}, {10066, 1}}));
    EXPECT_EQ(StoreManager::Instance().GetItem(BREAD), bread);
}

TEST_F(CampTest, AChestKilledInAfterOpeningIsNotOfferedAgain) {
    const TrialRoom chest = PrepareRunBefore(RoomType::Chest);
    EnterMainGame();
    ResumeRun();
    Enter(chest);
    // The second press, which would leave the chest, never comes: opening it must already pay and
    // pass the room.
    Play("press 打开宝箱");
    KillAndResume();
    EXPECT_EQ(Run().coinNum, chest.dropNum);
    ExpectPassed(chest);
}

TEST_F(CampTest, ACampKilledInAfterARecruitIsNotOfferedAgain) {
    const TrialRoom camp = EnterCamp({10063}, {});
    const int recruit = TrialCamp::Offers().front();
    Play("press 招募新兵\npress " + DB().HeroDB->GetName(recruit) + "\npress confirmBtn");
    KillAndResume();
    EXPECT_EQ(Run().heroes_rogue, (ItemDic{{recruit, 1}}));
    ExpectPassed(camp);
}

TEST_F(CampTest, ACampKilledInAfterAnUpgradeIsNotOfferedAgain) {
    const TrialRoom camp = EnterCamp({10069}, {{10060, 2}});
    Play("press 选择一名英雄升级\npress 灰袍术士\npress 咒术宗师\npress 接受");
    KillAndResume();
    EXPECT_EQ(Run().heroes_rogue, (ItemDic{{10060, 1}, {10074, 1}}));
    ExpectPassed(camp);
}

TEST_F(CampTest, ACampThatGaveNothingIsPassedOnlyWhenLeft) {
    const TrialRoom camp = EnterCamp({10063}, {});
    // Looking at the team takes nothing from the camp, so the room is still open after the
    // restart, and only 离开 crosses it out.
    Play("press 上阵队伍\npress bagCom/closeBtn");
    KillAndResume();
    const Node& map = *Stage::FindWithTag("RogueMap");
    EXPECT_TRUE(map.Get("Room_" + std::to_string(camp.value)).IsPressable());
    Enter(camp);
    Play("press 离开");
    AwaitMap();
    ExpectPassed(camp);
}

TEST_F(CampTest, AChestPaysOnceByTheDifficulty) {
    const TrialRoom chest = PrepareRunBefore(RoomType::Chest);
    Run().difficulty = 3;
    EnterMainGame();
    ResumeRun();
    Enter(chest);
    Play("until 你发现了一个" + chest.chestName);
    // At difficulty 3 a chest with a dropNum of 10 would pay 30.
    Play("press posBtn\nuntil 获得" + std::to_string(3 * chest.dropNum) + "金币");
    Play("press posBtn");
    EXPECT_EQ(Run().coinNum, 3 * chest.dropNum);
    EXPECT_EQ(Run().passedRoomValue.at(chest.value), 3);

    // The arrow keys scroll the map; the party in the city must stay held.
    const Cell home = Saved().curPos;
    Play("key Up 1");
    EXPECT_EQ(Saved().curPos, home);
    EXPECT_GT(Camera::Main()->FollowOffset().y, 5);
}

} // namespace
} // namespace Deepward
