/*
 * Fights staged on a bare floor check what a battle costs, what it pays and which story blocks it
 * runs. A test places monsters from attribute text, starts the fight by a tap, a collision message
 * or a direct call of Battle(), then reads the hero's attributes, the tips on screen and the
 * monster's handle, which turns false once its node is gone. Story blocks are matched by names
 * that hold the monster's cell, such as Monster_5_1_DIE.
 */
#include "platform/story/Flowchart.h"
#include "tower/BattleManager.h"
#include "tower/TowerTest.h"
#include "tower/objects/Monster.h"

namespace {

using BattleTest = TowerTest;

// Three blows of the starting hero, and two of 20 in return.
constexpr const char* BRUTE =
    R"(monsterName="蛮子" HP="30" ATK="30" DEF="0" DROP_EXP="2" DROP_GOLD="3")";

TEST_F(BattleTest, BothKindsOfFightCostWhatWasForecast) {
    NewArena();
    for (const bool animated : {true, false}) {
        BattleManager::showBattleUI = animated;
        // Both passes share one hero, so the stats must go back to their defaults before the
        // second.
        Hero().SetStats({});
        const auto monster = PlaceMonster(
            {5, 1}, BRUTE, R"(<script type="BloodSuckingMonster" BloodSucking="25"/>)");
        Tap({5, 1});
        EXPECT_FALSE(monster);
        // The drain takes 25% of 1000, which is 250, and two return blows of 30 - 10 = 20 take 40,
        // leaving 710.
        EXPECT_EQ(Hero().GetAttr(), (std::vector{710, 10, 10, 1, 1, 2, 3}));
        EXPECT_TRUE(Sees("受到吸血效果，生命减少 250"));
        EXPECT_TRUE(Sees("获得 经验2 ，金币3"));
        EXPECT_TRUE(HeroIsFree());
    }
}

TEST_F(BattleTest, TwoAlikeFightsShowATipEach) {
    NewArena();
    PlaceMonster({5, 1}, BRUTE);
    PlaceMonster({4, 0}, BRUTE);
    Tap({5, 1});
    Tap({4, 0});
    EXPECT_EQ(Hero().GOLD, 6);
    EXPECT_EQ(CountOf("获得 经验2 ，金币3"), 2);
}

TEST_F(BattleTest, ASecondRequestDuringAFightIsIgnored) {
    NewArena();
    for (const bool animated : {true, false}) {
        BattleManager::showBattleUI = animated;
        Hero().SetStats({});
        const auto first = PlaceMonster({5, 1}, BRUTE);
        const auto second = PlaceMonster({0, 1}, BRUTE);
        first->SendMessage("OnCollided");
        Play("wait 0.1");
        // Both requests arrive while the first fight is under way. Three gold afterwards means
        // that one bounty was paid and nothing was queued for later.
        first->SendMessage("OnCollided");
        second->SendMessage("OnCollided");
        Play("wait 2");
        EXPECT_EQ(Hero().GOLD, 3);
        EXPECT_FALSE(first);
        EXPECT_TRUE(second);
        second->Destroy();
        EXPECT_TRUE(HeroIsFree());
    }
}

TEST_F(BattleTest, ALosingFightIsRefusedButAForcedOneEndsTheGame) {
    NewArena();
    // Exactly the forecast loss of 2 x 20. Ending at zero counts as losing, so the tap is refused.
    Hero().HP = 40;
    const auto monster = PlaceMonster({5, 1}, BRUTE);
    Tap({5, 1});
    EXPECT_TRUE(Sees("不可战胜该怪"));
    EXPECT_EQ(Hero().HP, 40);

    // The direct call goes round the forecast that stopped the tap.
    monster->GetComponent<Monster>()->Battle();
    Play("until 游戏结束");
    EXPECT_EQ(Hero().HP, 0);
    EXPECT_TRUE(monster);
}

TEST_F(BattleTest, AStoryBlockCanTakeThePlaceOfADefeat) {
    NewArena();
    Story().AddChapter("function block.Monster_5_1_WIN() AddPlayerAttribute('HP', 7) end");
    // The hero's attack of 10 cannot get through a defence of 99, so he loses. HP reads exactly 7
    // because the defeat has already brought it to 0 when the block adds 7.
    PlaceMonster({5, 1}, R"(HP="9" ATK="0" DEF="99")")->GetComponent<Monster>()->Battle();
    Play("wait 1");
    EXPECT_EQ(Hero().HP, 7);
    EXPECT_FALSE(Sees("游戏结束"));
    EXPECT_TRUE(HeroIsFree());
}

TEST_F(BattleTest, ADeathBlockDecidesTheMonstersFate) {
    NewArena();
    Story().AddChapter(R"(function block.Monster_5_1_DIE() AddItem(1, 1) end
                          function block.Monster_5_1_AFTER_DIE() AddItem(2, 1) end
                          function block.Monster_4_0_AFTER_DIE() AddItem(3, 1) end)");
    // With a DIE block the monster stays and its AFTER_DIE block is not run, so item 2 never
    // reaches the bag. The monster at (4, 0) has no DIE block: it is removed and its AFTER_DIE
    // gives item 3.
    const auto kept = PlaceMonster({5, 1}, R"(TRIGGER_EVENT="true")");
    const auto removed = PlaceMonster({4, 0}, R"(TRIGGER_EVENT="true")");
    Tap({5, 1});
    Tap({4, 0});
    EXPECT_TRUE(kept);
    EXPECT_FALSE(removed);
    EXPECT_EQ(Bag().items(), (HeroBag::Items{{1, 1}, {3, 1}}));
    EXPECT_EQ(Story().GetIntegerVariable("NoHurtMonster"), 2);
}

TEST_F(BattleTest, InMagicModeAnOutgrownMonsterIgnoresDefence) {
    NewArena("magic");
    Play("press Rate100");
    Play("wait 0.5");
    const auto brute = PlaceMonster({5, 1}, BRUTE);
    const Color plain = brute->Tint();
    // Defence becomes 10 + 20 = 30, equal to the monster's attack, which still blocks everything.
    Hero().AddDEF(20);
    Play("press handbookButton");
    Play("until 无损失");
    Play("key Escape");

    // At 31 the defence exceeds the attack of 30, and the two return blows land in full: 2 x 30 =
    // 60.
    Hero().AddDEF(1);
    Play("press handbookButton");
    Play("until 魔攻 30");
    EXPECT_TRUE(Sees("伤害 60"));

    Hero().AddDEF(-1);
    Play("key Escape\nwait 0.1\npress handbookButton\nuntil 无损失");
    EXPECT_NE(brute->Tint(), plain) << "it keeps the look";
}

TEST_F(BattleTest, ADrainIsAnnouncedAtFirstContactEvenIfTheFightIsDeclined) {
    NewArena();
    const auto leech = PlaceMonster({5, 1}, R"(HP="1" DEF="0")",
                                    R"(<script type="BloodSuckingMonster" BloodSucking="25"/>)");
    leech->SendMessage("OnCollidedEnter");
    // The wait at the end lets the tip vanish, since the check after the tap must not find the old
    // one.
    Play("until 受到吸血效果，生命减少 250\nwait 0.3\nkey Escape\nwait 4");
    EXPECT_EQ(Hero().HP, 1000);
    Tap({5, 1});
    EXPECT_FALSE(Sees("受到吸血效果"));
    // One blow kills a monster with 1 HP before it can strike back, so only the drain of 250 is
    // charged.
    EXPECT_EQ(Hero().HP, 750);
}

} // namespace
