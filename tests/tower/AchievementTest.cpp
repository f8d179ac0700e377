/*
 * Tests which deeds earn which achievements in the tower, and how the book of them is kept and
 * synchronised. Most tests raise an event or change the bag and then compare the ids in the book
 * with the expected set. TakeEarned empties the book as it reads it, so that one case does not
 * hide or add to the next.
 */
#include "platform/story/Flowchart.h"
#include "services/EventManager.h"
#include "services/SelfSDK.h"
#include "tower/TowerTest.h"
#include "tower/achievements/AchievementManager.h"
#include "tower/achievements/AchievementSync.h"

#include <nlohmann/json.hpp>
#include <set>

namespace {

class AchievementTest : public TowerTest {
protected:
    static AchievementManager& Book() { return AchievementManager::Instance(); }

    /// Those earned since the last call, which are then forgotten.
    static std::set<int> TakeEarned() {
        // The ids are gathered first, so that nothing is removed from the book while it is being
        // walked.
        std::set<int> ids;
        for (const auto& entry : Book().GetAll()) {
            ids.insert(entry.first);
        }
        for (const int id : ids) {
            Book().Remove(id);
        }
        return ids;
    }

    void Synchronise() {
        // Each command is played by itself, so a failure names the one that stuck.
        for (const char* command : {"press syncBtn", "press okButton", "wait 0.5"}) {
            Play(command);
        }
    }
};

TEST_F(AchievementTest, AreEarnedOnceAndOutlastTheApplication) {
    NewGame();
    Bag().Increase(10043, 1);
    // One of the two items is not enough; the second completes the set.
    EXPECT_FALSE(Book().Has(8));
    Bag().Increase(10048, 1);
    EXPECT_TRUE(Sees("恭喜达成成就：救援"));
    // Add tells whether the achievement is new, so one already in the book gives false.
    EXPECT_FALSE(Book().Add(8));
    Restart();
    NewGame();
    Play("press achievementButton");
    // The count comes from a new game after a restart, so the book does not belong to a single
    // game or save.
    Play("until 1/49");
}

TEST_F(AchievementTest, EasyModeEarnsNoneAndAGiftLeavesOnlyExploration) {
    NewGame("easy");
    EXPECT_FALSE(Book().Add(1));
    NewGame();
    Story().SetStringVariable("Gifts", "one");
    // Id 1 stands for the exploration group, the one that a gift leaves open.
    EXPECT_TRUE(Book().Add(1));
    for (const int id : {21, 28, 29}) { // One of each other group.
        EXPECT_FALSE(Book().Add(id));
    }
    Story().SetStringVariable("Gifts", "");
    GameManager::DEBUG = true;
    EXPECT_TRUE(Book().Add(29)) << "the story's cheat bars none";
}

TEST_F(AchievementTest, TheEndOfAGameIsJudgedAtTheThresholds) {
    NewGame();
    // The rows sit on both sides of the limits. The first has version 1.9.2 but only floor 25, and
    // earns nothing. Version 1.10 earns 48 and 49, 1.9.2 only 48 and 1.9.1 neither, so versions
    // are compared number by number and not as text. A magic rate of 100 earns 45, one of 70 also
    // 46 and one of 50 also 47. The fifth row is one level short of 200 and goes without 31 and
    // 32.
    const struct {
        HeroStats hero;
        int maxFloor;
        const char* version;
        int magicRate;
        std::set<int> earned;
    } cases[] = {
        {{.HP = 1, .ATK = 1, .DEF = 1}, 25, "1.9.2", 0, {}},
        {{.HP = 36000, .ATK = 4400, .DEF = 4400}, 99, "1.10", 0, {38, 33, 48, 49}},
        {{.HP = 36000, .ATK = 4400, .DEF = 4401, .LEVEL = 2}, 99, "1.9.1", 50, {45, 46, 47}},
        {{.HP = 200000, .ATK = 6500, .DEF = 3500, .LEVEL = 200},
         99,
         "",
         0,
         {30, 31, 32, 27, 28, 39, 43, 40, 41}},
        {{.HP = 240000, .ATK = 7000, .DEF = 3080, .LEVEL = 199},
         99,
         "",
         70,
         {30, 27, 28, 29, 39, 43, 44, 40, 41, 42, 45, 46}},
        {{.HP = 35999, .ATK = 3500, .DEF = 3500, .LEVEL = 2},
         99,
         "1.9.2",
         100,
         {33, 34, 51, 45, 48}},
    };
    for (const auto& c : cases) {
        Hero().SetStats(c.hero);
        Map().maxFloorNum = c.maxFloor;
        Story().SetStringVariable("GameVersion", c.version);
        // A rate of 0 in the table means the classic mode, so the magic achievements are out of
        // reach there.
        GameManager::DIFFICULT = c.magicRate > 0 ? "magic" : "classic";
        GameManager::Instance()->magicModeRate = c.magicRate;
        EventManager::Instance().TriggerEvent("OnGameEnd", 0);
        // Compares the whole set, so an achievement too many fails as well as one too few.
        EXPECT_EQ(TakeEarned(), c.earned) << c.version;
    }
}

TEST_F(AchievementTest, TheAccountGivesBackWhatWasUploadedAtTheSameInstant) {
    NewGame();
    Play("press achievementButton");
    // Nobody is logged in yet, so the press must only bring the request to do so.
    Play("press syncBtn");
    EXPECT_TRUE(Sees("请先在主界面登录账号"));
    PlatformLogin login;
    login.platform = "QQ";
    login.platform_openid = std::string(32, 'a');
    Runekeep::SelfSDK::Instance().Login(login, nullptr);
    Play("wait 0.5");

    const DateTime earned = DateTime::FromUnix(1'700'000'000);
    // DoAdd takes the time as given, which lets the test know the exact instant it should get
    // back.
    Book().DoAdd(4, earned);
    Synchronise();
    // Forgets the achievement on this side, so the second synchronising can only restore it from
    // the account.
    TakeEarned();
    Synchronise();
    EXPECT_TRUE(Sees("晶阁24层成就同步成功"));
    EXPECT_TRUE(Sees("1/49"));
    EXPECT_EQ(Book().Get(4).timestamp, earned);
}

TEST_F(AchievementTest, AnUnreadableReplyMergesNothing) {
    NewGame();
    const auto merge = [](const char* list) {
        return AchievementSync::MergeReply(Book(), Json{{"achievement", Json::parse(list)}});
    };
    // Entry 1 could be read, but the bad time of entry 2 rejects the whole reply. The set compared
    // at the end proves it, as 1 is not in it.
    EXPECT_FALSE(merge(R"({"1": {"ts": 5}, "2": {"ts": "noon"}})"));
    // This reply is accepted although only entry 4 is merged: 35 is left out despite its time, and
    // 3 has none.
    EXPECT_TRUE(merge(R"({"35": {"ts": 5}, "3": {}, "4": {"ts": 5}})"));
    EXPECT_EQ(TakeEarned(), std::set{4});
}

TEST_F(AchievementTest, EachDeedOnTheWayEarnsItsOwn) {
    NewGame();
    EventManager& bus = EventManager::Instance();
    for (const auto& [itemId, id] :
         {std::pair{10042, 1}, {10025, 2}, {10047, 3}, {10044, 6}, {10049, 10}, {10013, 9}}) {
        Bag().Increase(itemId, 1);
        // The book is emptied after each item, so the set shows what that item alone has earned.
        EXPECT_EQ(TakeEarned(), std::set{id});
    }
    Bag().Increase(10050, 1);
    Bag().Increase(10045, 1);
    bus.TriggerEvent("OnOpenShop", 2);
    // One below the 10000 that counts further down, just as a DEF of 2549 is one below its limit.
    bus.TriggerEvent("OnBloodSucking", 9999);
    Hero().SetStats({.ATK = 2250, .DEF = 2549});
    bus.TriggerEvent("OnUseCross");
    EXPECT_EQ(TakeEarned(), (std::set{12, 7, 16}));
    // Raises DEF to 2550, and the same event now earns 24 beside 16. Id 16 comes again because
    // TakeEarned has removed it.
    Hero().AddDEF(1);
    bus.TriggerEvent("OnUseCross");
    bus.TriggerEvent("OnBloodSucking", 10000);
    // A drain of nothing is a deed too, so the lowest value is tried along with the highest.
    bus.TriggerEvent("OnBloodSucking", 0);
    EXPECT_EQ(TakeEarned(), (std::set{16, 24, 25, 26}));

    // The same monster counts differently by floor: 20049 earns 5 on floor 9 and 13 on floor 16.
    // The harmless kills earn 21 from 20 on, 22 from 50 and 23 from 100, while 19 earn none; the
    // lower ones come along with the higher.
    const struct {
        int floorNum;
        int monsterId;
        int hurt;
        int harmless;
        std::set<int> earned;
    } kills[] = {
        {7, 20007, 0, 19, {4}},  {8, 20007, 1, 20, {21}},
        {8, 20007, 0, 0, {50}},  {9, 20049, 1, 50, {5, 21, 22}},
        {16, 20049, 1, 0, {13}}, {19, 20008, 1, 0, {15}},
        {21, 20008, 1, 0, {17}}, {22, 99998, 1, 100, {18, 21, 22, 23}},
        {99, 99998, 1, 0, {20}}, {99, 99999, 1, 0, {37}},
    };
    for (const auto& kill : kills) {
        // The floor is loaded before the monster dies, as the event itself does not carry it.
        Map().LoadMap(kill.floorNum, {5, 0});
        // Sets the story's counter directly instead of fighting that many monsters.
        Story().SetIntegerVariable("NoHurtMonster", kill.harmless);
        bus.TriggerEvent("OnMonsterDie", kill.monsterId, std::string(), kill.hurt);
        EXPECT_EQ(TakeEarned(), kill.earned) << kill.floorNum;
    }
}

} // namespace
