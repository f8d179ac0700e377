/*
 * Plays short scenes and checks which achievement ids they earn, and in which order. The
 * achievement book is a singleton that outlives a single game, so the tests read it through a
 * helper that also empties it; without that, ids from one step would show up in the next or could
 * not be earned again. Scenes are driven by story commands, by staged fights, or by events sent
 * straight to the bus when only a threshold matters. Expected lists follow the order of earning
 * and are not sorted.
 */
#include "services/EventManager.h"
#include "tower50/Tower50Test.h"
#include "tower50/achievements/Ashgrove_AchievementManager.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using Ids = std::vector<int>;

// Adds access to the achievement book and a fight with a fixed price, so that a case can alter the
// hero first and still know what he has left afterwards.
class Achievement50Test : public Tower50Test {
protected:
    static Ashgrove_AchievementManager& Book() { return Ashgrove_AchievementManager::Instance(); }

    /// What has been earned, in order, which is then forgotten.
    static Ids TakeEarned() {
        // The ids are collected before the first removal, so the book is not changed while it is
        // being walked.
        Ids earned;
        for (const auto& entry : Book().GetAll()) {
            earned.push_back(entry.first);
        }
        for (const int id : earned) {
            Book().Remove(id);
        }
        return earned;
    }

    /// The hero beats a monster that costs him one life.
    void Slay(int monsterId, const std::string& name = "Victim") {
        // With HP one above the hero's ATK and no DEF, the monster survives the first strike by 1
        // and answers once. Its ATK is one above the hero's DEF, so that answer costs exactly 1.
        // Both values are read at the time of the call, after any change the story made to the
        // hero.
        PlaceMonster({5, 1}, fmt::format(R"(monsterId="{}" HP="{}" DEF="0" ATK="{}")", monsterId,
                                         Hero().ATK + 1, Hero().DEF + 1))
            ->SetName(name);
        Tap({5, 1});
    }
};

TEST_F(Achievement50Test, OutlastTheApplicationButEasyModeAndGiftsBarThem) {
    NewGame("easy");
    EXPECT_EQ(Book().achievementConfig().size(), 92U);
    // In another test this item earns an achievement. Here the book has to be empty after the next
    // NewGame, which shows that easy mode earned nothing with it.
    RunBlock("AddItem(10047, 1)");
    NewGame();
    EXPECT_TRUE(Book().GetAll().empty()) << "the prologue's sword and shield do not count";
    // With var.Gifts set the first equipment still counts, but the 10000 gold does not, although
    // that sum earns id 38 elsewhere. So only id 1 is left after the restart.
    RunBlock(R"(var.Gifts = "1" AddItem(10042, 1) AddGold(10000))");
    EXPECT_TRUE(Sees("恭喜达成成就：第一件装备"));
    Restart();
    NewGame();
    EXPECT_EQ(TakeEarned(), Ids{1});
}

// The cases come in near pairs that differ in one condition. Boss 20011 earns nothing on floor 11;
// on floor 10 it earns 3 and 29, and 31 as well if Shop_4 was never used. On floor 20, ids 32 and
// 72 survive one purchase in each shop but not two, and on floor 40 id 73 needs at most 6 in
// Shop_32, not 7.
TEST_F(Achievement50Test, BossesCountOnTheirOwnFloorsWithWhatWasSpared) {
    struct Case {
        int floorNum;
        int monsterId;
        const char* story;
        Ids earned;
    };
    const Case cases[] = {
        {11, 20011, "", {}},
        {10, 20011, "var.Shop_4 = 1", {3, 29}},
        {20, 20008, "var.Shop_4 = 1 var.Shop_12 = 1", {7, 30, 32, 72, 42}},
        {20, 20008, "var.Shop_4 = 2 var.Shop_12 = 2", {7, 30, 42}},
        {35, 20001, "", {43}},
        {40, 20026, "var.Shop_32 = 7", {12}},
        {49, 20049, "", {20}},
        {50, 20057, "var.Shop_46 = 21", {25}},
        {50, 20058, "var.Shop_46 = 21", {25, 40, 86}},
        {50, 20059, "", {25, 41, 88}},
        {50,
         20059,
         R"(AddPlayerAttribute("HP", 3001) AddPlayerAttribute("ATK", 450)
                       AddPlayerAttribute("DEF", 620) var.ShopBuyDEF = 1)",
         {25, 41, 87, 84, 85}},
        {40, 20026, "var.Shop_32 = 6", {12, 73}},
        {10, 20011, "", {3, 29, 31}},
        {2, 1, R"(var.NoHurtMonster = 1 AddPlayerAttribute("HP", -995))", {28, 35}},
    };
    // A new arena resets the hero and the story variables, while the book carries over and is
    // emptied by TakeEarned. The story has to run before Slay, as the achievements are judged when
    // the monster dies. The fight's price is part of the numbers: 1000 + 3001 - 1 leaves 4000 HP.
    for (const Case& each : cases) {
        NewArena("classic", each.floorNum);
        RunBlock(each.story);
        Slay(each.monsterId);
        EXPECT_EQ(TakeEarned(), each.earned) << each.monsterId << " " << each.story;
    }
}

// The same guard dies three times. The first time no lord is there, the second time the lord is
// there but another guard still stands, and only the third death meets both conditions.
TEST_F(Achievement50Test, TheLastGuardCountsOnlyOnceTheLordIsSealed) {
    NewArena("classic", 49);
    Slay(20050, "Floor49_5");
    PlaceMonster({0, 9}, "")->SetName("Floor49_BOSS_2");
    const auto other = PlaceMonster({1, 9}, "");
    other->SetName("Floor49_7");
    Slay(20050, "Floor49_5");
    EXPECT_EQ(TakeEarned(), Ids{});
    other->Destroy();
    Slay(20050, "Floor49_5");
    EXPECT_EQ(TakeEarned(), Ids{37});
}

TEST_F(Achievement50Test, TheRealTrapsTellAWaryHeroFromOneWhoSprangThem) {
    const std::tuple<int, int, int, const char*> traps[] = {
        {33, 10044, 77, R"(Remove("GridTrigger/Floor33_GridTrigger"))"},
        {38, 10049, 10, R"(TriggerHiddenWall("Floor38_HW_1"))"},
        {43, 10050, 16, R"(Remove("GridTrigger/Floor43_GridTrigger"))"}};
    NewGame();
    // Taking the item earns the id while the trap is intact. TakeEarned then forgets it, so the
    // empty result after the second item is due to the sprung trap and not to an id already held.
    for (const auto& [floorNum, itemId, id, spring] : traps) {
        Visit(floorNum, {5, 0});
        Bag().Increase(itemId, 1);
        EXPECT_EQ(TakeEarned(), Ids{id});
        RunBlock(spring);
        Bag().Increase(itemId, 1);
        EXPECT_EQ(TakeEarned(), Ids{});
    }
}

TEST_F(Achievement50Test, AnEndingJudgesTheWholeGameUnlessTheHeroWalkedAway) {
    const HeroStats strong{.HP = 22000, .ATK = 600, .DEF = 494};
    NewArena("ancient");
    Hero().SetStats(strong);
    RunBlock("GameWin(3)");
    EXPECT_EQ(TakeEarned(), (Ids{48, 49, 50, 51, 66, 90, 54, 55, 70, 44, 45, 68,
                                 74, 75, 96, 59, 62, 82, 83, 80, 78, 79, 81}));

    NewArena("difficult");
    RunBlock(R"(
        for _, id in ipairs {10046, 10051, 10014, 10022, 10015, 10041, 10023, 10019, 10018} do
          AddItem(id, 1)
        end
        SubItem(10023, 1) AddItem(10003, 3)
        var.NPC_Floor12_30002_Times = 1 var.ShopBuyHP = 1 var.SHOP_COUNT = 21
        var.Shop_4 = 2 var.Shop_12 = 2 var.Shop_32 = 1
        var.DIE_MONSTERS = "Floor2_1" var.OPENED_DOORS = "16_Door_6")");
    // The items handed out above earn ids of their own. They are dropped here so that the next
    // list holds what the ending itself gives.
    TakeEarned();
    RunBlock("GameWin(1)");
    EXPECT_EQ(TakeEarned(), (Ids{76, 61, 44, 97}));

    NewArena("easy");
    Hero().SetStats(strong);
    RunBlock("GameWin(1)");
    EXPECT_EQ(TakeEarned(), Ids{91});

    NewArena("ancient");
    Hero().SetStats(strong);
    // The same strong hero as in the first ending now leaves through the button, and nothing is
    // judged.
    RunBlock("GameEndChoice()");
    Play("press leaveButton\nuntil 魔王奖励：+0");
    EXPECT_EQ(TakeEarned(), Ids{});
}

TEST_F(Achievement50Test, EachFindAndFeatEarnsItsOwnFromItsThresholdOn) {
    NewGame();
    Visit(10, {5, 0});
    const std::pair<int, int> finds[] = {
        {10047, 2},  {10043, 4},  {10022, 6},  {10019, 11}, {10015, 13}, {10018, 14}, {10020, 17},
        {10014, 18}, {10041, 19}, {10025, 21}, {10017, 22}, {10046, 23}, {10051, 15}};
    // The items go straight into the bag, so gaining one is enough to earn its id, with no pickup
    // on the board.
    for (const auto& [itemId, id] : finds) {
        Bag().Increase(itemId, 1);
        EXPECT_EQ(TakeEarned(), Ids{id});
    }
    Bag().Decrease(10051, 1);

    EventManager& bus = EventManager::Instance();
    // The first round stays just outside each limit and the second lands on it. The second
    // purchase uses 2 * miss because 21 - 1 = 20 would already earn id 47. The squeeze runs the
    // other way: 100 is too much and 99 counts.
    for (const int miss : {1, 0}) {
        bus.TriggerEvent("OnShopBuy", 4, 20 - miss);
        bus.TriggerEvent("OnShopBuy", 4, 21 - 2 * miss);
        bus.TriggerEvent("OnUseItem", 10041, 7200 - miss);
        bus.TriggerEvent("OnAddATKDEFByRate", 15, 15 - miss);
        bus.TriggerEvent("OnSqueeze", 99 + miss, 49);
        // The event carries no count, so the variable has to be set before it is sent.
        Story().SetIntegerVariable("Floor23_HiddenWall_Count", 43 - miss);
        bus.TriggerEvent("OnHiddenWallOpen");
        Hero().SetStats({.GOLD = 10000 - miss});
        EXPECT_EQ(TakeEarned(), miss ? Ids{} : (Ids{47, 56, 39, 63, 36, 8, 38}));
    }
}

TEST_F(Achievement50Test, ScenesCountAndSomeOnlyWithEveryGuardSpared) {
    NewGame();
    RunBlock(R"(TriggerDialogEnd("NPC_Floor26_PRINCESS") TriggerDialogEnd("Floor48_2_AFTER_DIE")
                TriggerDialogEnd("Floor40_GridTrigger_Win"))");
    Visit(36, {5, 0});
    RunBlock(R"(TriggerDialogEnd("Floor36_GridTrigger"))");
    EXPECT_EQ(TakeEarned(), (Ids{24, 27, 34, 9, 26}));
    // Ids 9 and 26 were forgotten just before, so they could be earned again; with one guard
    // removed, the same scene gives neither.
    RunBlock(R"(Remove("Monsters/Floor36_9") TriggerDialogEnd("Floor36_GridTrigger"))");
    EXPECT_EQ(TakeEarned(), Ids{});

    Visit(40, {5, 0});
    // On the built floor, with its monsters in place, this death also earns id 33, which the arena
    // case for the same boss does not list.
    EventManager::Instance().TriggerEvent("OnMonsterDie", 20026, std::string(), 1);
    EXPECT_EQ(TakeEarned(), (Ids{12, 33, 73}));
}

TEST_F(Achievement50Test, ARichEndingEarnsTheHighestRows) {
    const auto earnedBy = [this](const char* mode, const HeroStats& hero) {
        NewArena(mode);
        Hero().SetStats(hero);
        RunBlock(R"(
            AddItem(10001, 48) AddItem(10002, 12)
            for _, n in ipairs {6, 7, 15, 31, 38, 39, 45, 47} do
              var["NPC_Floor" .. n .. "_30002_TALKED"] = true
            end
            var.NPC_Floor12_30002_1_TALKED = true
            GameWin(1))");
        return TakeEarned();
    };
    // The classic list is checked as a superset, so further ids may join it, but 59 must stay out.
    // In easy mode the list is exact: even a hero this rich gets just three rows.
    EXPECT_THAT(earnedBy("classic", {.HP = 24000, .ATK = 495, .DEF = 740}),
                testing::AllOf(testing::IsSupersetOf({69, 52, 53, 67, 95, 64, 65, 71, 60}),
                               testing::Not(testing::Contains(59))));
    EXPECT_EQ(earnedBy("easy", {.HP = 33333, .ATK = 599, .DEF = 830}), (Ids{92, 93, 94}));
}

} // namespace
