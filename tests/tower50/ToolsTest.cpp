/*
 * Uses the hero's tools from their buttons and checks what each changes on the floor, what it
 * tells the player and whether it is spent. A tool that cannot work has to stay in the bag, so
 * many checks read the count as well as the effect. The hero starts at cell (5, 0) of an 11 by 11
 * board, and the objects are placed around that cell to put them within or out of a tool's reach.
 */
#include "tower50/Tower50Test.h"

#include <fmt/core.h>

using namespace Ashgrove_ItemId;

namespace {

using ToolsTest = Tower50Test;

TEST_F(ToolsTest, OneThatCannotWorkSaysWhyAndIsKept) {
    // The floor is laid out so that each tool finds something close to its target, but not the
    // target: a wall of a kind that neither pickaxe nor scroll can break, a door that is not
    // yellow, no monsters, and an item on (5, 10), the mirror cell of (5, 0).
    NewArena();
    PlaceWall({4, 0}, "terrian_0");
    PlaceItem({5, 10}, R"(HP="1")");
    PlaceDoor({0, 5}, R"(DoorId="10002")");
    const std::pair<int, const char*> refusals[] = {
        {MAGIC_KEY, "当前楼层没有黄色的门"},
        {PICKAXE, "使用后什么也没有发生"},
        {EARTHQUAKE_SCROLL, "当前楼层没有墙壁"},
        {BOMB, "周围没有敌人，什么都没有发生"},
        {SYMMETRIC_FLYER, "对应单元格不是平地，不能进入"},
    };
    for (const auto& [itemId, text] : refusals) {
        // The first press comes before the item is owned and must be answered differently from the
        // refusal that follows.
        Play(fmt::format("press {}_Button", itemId));
        EXPECT_TRUE(Sees("还没有获得该道具"));
        Bag().Increase(itemId, 1);
        Play("wait 0.2");
        Use(itemId);
        EXPECT_TRUE(Sees(text)) << text;
        EXPECT_EQ(Bag().GetItem(itemId), 1) << text;
    }
}

// The walls beside the hero are of three kinds, so the pickaxe has to choose by kind as well as by
// distance: it takes the near wall but neither the lava nor the bedrock. The scroll then reaches
// the far wall. Those two are used up, the badge is not.
TEST_F(ToolsTest, ThePickaxeTheScrollAndTheBadgeRemoveTheirKindsOfWall) {
    NewArena();
    const Cell near{4, 0}, far{0, 9}, lava{6, 0}, farLava{9, 9}, bedrock{5, 1};
    PlaceWall(near, "terrian_1");
    PlaceWall(far, "terrian_1");
    PlaceWall(lava, "terrian_4");
    PlaceWall(farLava, "terrian_4");
    PlaceWall(bedrock, "terrian_0");
    RunBlock("AddItem(10015, 1) AddItem(10018, 1) AddItem(10017, 1)");

    Use(PICKAXE);
    EXPECT_FALSE(Grid().HasTile(near));
    EXPECT_TRUE(Grid().HasTile(far) && Grid().HasTile(lava));
    Use(EARTHQUAKE_SCROLL);
    EXPECT_FALSE(Grid().HasTile(far));
    Play("press 10017_Button\nwait 0.2");
    // With the badge the hero can walk into the lava next to him, while the lava at the other end
    // of the floor remains.
    Tap(lava);
    EXPECT_EQ(HeroCell(), lava);
    EXPECT_TRUE(Grid().HasTile(farLava) && Grid().HasTile(bedrock));
    EXPECT_FALSE(Bag().Holds(PICKAXE) || Bag().Holds(EARTHQUAKE_SCROLL));
    EXPECT_TRUE(Bag().Holds(ICE_BADGE));
}

TEST_F(ToolsTest, TheMagicKeyOpensEveryYellowDoorOfTheFloor) {
    NewArena();
    // This door's own condition would never be met, which shows that the key passes over such
    // conditions. One key opens both yellow doors, so the button goes from 2 to 1.
    const auto first = PlaceDoor({0, 0}, R"(DoorId="10001" eventName="NEVER")");
    const auto second = PlaceDoor({9, 9}, R"(DoorId="10001")");
    const auto blue = PlaceDoor({1, 1}, R"(DoorId="10002")");
    RunBlock("AddItem(10006, 2)");
    Use(MAGIC_KEY);
    EXPECT_FALSE(first || second);
    EXPECT_TRUE(blue);
    EXPECT_EQ(TextOf("10006_Button/Num/Text"), "1");
}

// Only the cells directly beside the hero are hit, so the monster on the diagonal survives. The
// one on the left has DEF 999, far beyond the hero's attack, and falls all the same. Its 7 gold is
// not doubled although the coin is in the bag, and the kill does not count in NoHurtMonster.
TEST_F(ToolsTest, ABombSparesBossesAndEarnsNoLuckyGold) {
    NewArena("classic", 40);
    const auto left = PlaceMonster({4, 0}, R"(DROP_GOLD="7" DEF="999")");
    const auto lord = PlaceMonster({6, 0}, R"(monsterId="20049" monsterName="二朝奉")");
    const auto captain = PlaceMonster({5, 1}, R"(monsterId="20026")");
    const auto diagonal = PlaceMonster({4, 1}, "");
    RunBlock("AddItem(10023, 2) AddItem(10014, 1)");
    Use(BOMB);
    EXPECT_FALSE(left);
    EXPECT_TRUE(lord && captain && diagonal);
    EXPECT_TRUE(Sees("大哥，二朝奉不能炸死") && Sees("骑士队长不能炸死"));
    EXPECT_EQ(Hero().GOLD, 7);
    EXPECT_EQ(Bag().GetItem(BOMB), 1);
    EXPECT_EQ(Story().GetIntegerVariable("NoHurtMonster"), 0);
}

TEST_F(ToolsTest, ADoublePressDrinksOneHolyWater) {
    NewArena();
    RunBlock("AddItem(10041, 2)");
    // The second Return arrives while the first is still being handled and must not use the other
    // bottle.
    Play("press 10041_Button\nwait 0.4\nkey Return\nkey Return\nwait 0.5");
    EXPECT_EQ(Hero().HP, 2480);
    EXPECT_EQ(Bag().GetItem(HOLY_WATER), 1);
}

// Each coordinate c becomes 10 - c, so (0, 0) leads to (10, 10). The centre (5, 5) would lead to
// itself; there the flyer is refused and kept.
TEST_F(ToolsTest, TheMirrorFlyerCrossesTheFloorExceptFromItsCentre) {
    NewArena();
    RunBlock("AddItem(10019, 2)");
    Tap({0, 0});
    Use(SYMMETRIC_FLYER);
    EXPECT_EQ(HeroCell(), (Cell{10, 10}));
    Tap({5, 5});
    Use(SYMMETRIC_FLYER);
    EXPECT_EQ(Bag().GetItem(SYMMETRIC_FLYER), 1);
}

TEST_F(ToolsTest, TheFloorFlyersLandOnlyOnACellThatIsFreeAsTheFloorWasLeft) {
    NewArena();
    RunBlock("AddItem(10020, 1) AddItem(10021, 1)");
    Tap({2, 10}); // A monster stands here on floor 1.
    Use(DOWN_FLYER);
    EXPECT_TRUE(Sees("下一楼层对应单元格不是平地，不能进入"));
    // The cell is freed by a change to a floor that is not on display. The flyer has to take such
    // stored changes into account, and so does the one going up after the wall is deleted.
    RunBlock(R"(SetActiveInOtherFloor(1, "Monsters/Floor1_monster_2_10", false))");
    Use(DOWN_FLYER);
    EXPECT_EQ(Map().curFloorNum(), 1);
    EXPECT_EQ(HeroCell(), (Cell{2, 10}));

    RunBlock("DeleteWallInOtherFloor(2, 2, 10)");
    Use(UP_FLYER);
    EXPECT_EQ(Map().curFloorNum(), 2);
    EXPECT_FALSE(Bag().Holds(DOWN_FLYER) || Bag().Holds(UP_FLYER));
}

TEST_F(ToolsTest, TheFloorFlyersStopAtTheEndsOfTheTower) {
    NewGame();
    RunBlock("AddItem(10020, 1) AddItem(10021, 1)");
    const std::tuple<int, int, const char*> ends[] = {{0, DOWN_FLYER, "已经是地下室了"},
                                                      {-10, DOWN_FLYER, "已经是最底层了"},
                                                      {49, UP_FLYER, "不可传送至晶阁顶层"},
                                                      {50, UP_FLYER, "已经是最后一层了"}};
    for (const auto& [floorNum, itemId, text] : ends) {
        Visit(floorNum, {5, 0});
        // These refusals come at the press itself, without a question to confirm, so the hero must
        // not be left unable to move.
        Play(fmt::format("press {}_Button", itemId));
        EXPECT_TRUE(Sees(text)) << text;
        EXPECT_TRUE(Game().playerCanMove());
    }
}

TEST_F(ToolsTest, TheCrossTheDaggerAndTheCoinWorkFromTheBag) {
    NewArena();
    const std::tuple<int, int, const char*> banes[] = {{CROSS, 20013, "面对兽人和吸血鬼时"},
                                                       {DRAGON_DAGGER, 20001, "对龙的攻击力加倍"}};
    for (const auto& [itemId, monsterId, text] : banes) {
        const auto monster = PlaceMonster(
            {5, 1}, fmt::format(R"(monsterId="{}" DEF="150" DROP_GOLD="10")", monsterId));
        // ATK 100 does not get through DEF 150 until the matching item is in the bag and doubles
        // it to 200 against this kind of monster.
        Tap({5, 1});
        EXPECT_TRUE(monster && Sees("不可战胜该怪"));
        Bag().Increase(itemId, 1);
        Tap({5, 1});
        EXPECT_FALSE(monster);
        Play(fmt::format("press {}_Button\nuntil {}", itemId, text));
        // The coin arrives after the first fight, so the first drop stays 10 and the second
        // becomes 20. It is gained twice in this loop but listed once among the items.
        Bag().Increase(LUCKY_COIN, 1);
    }
    EXPECT_EQ(Hero().GOLD, 10 + 20);
    EXPECT_EQ(Story().GetStringVariable("ItemsGeted"), "10022|10014|10025");
}

TEST_F(ToolsTest, PickedUpEquipmentCountsAtOnceAndTheBestIsShown) {
    NewArena();
    EXPECT_EQ(TextOf("weaponText"), "无");
    PlaceItem({5, 1}, R"(ITEMID="10044" ATK="30" LEVEL="5")");
    PlaceItem({5, 2}, R"(ITEMID="10048" DEF="18")");
    PlaceItem({5, 3}, R"(ITEMID="10001" NUM="3" HP="10")");
    PlaceItem({5, 4}, R"(ITEMID="10042" ATK="10")");
    Play("key Up 1\nuntil 请给开发者一个评分吧\npress okButton");
    // The bonuses add up as soon as the items are picked up: HP grows by 3 * 10 for the three
    // keys, ATK by 30 + 10 and DEF by 18. The LEVEL of the sword does not raise the hero's own
    // level.
    EXPECT_EQ(Hero().GetAttr(), (std::vector{1030, 140, 118, 1, 1, 0, 0}));
    // The weaker sword was picked up last, yet the display keeps the stronger one.
    EXPECT_EQ(TextOf("weaponText"), "骑士剑");
    EXPECT_EQ(TextOf("shieldText"), "银盾");
    EXPECT_EQ(TextOf("key1_text"), "3");
    EXPECT_EQ(Story().GetStringVariable("ItemsGeted"), "");
}

} // namespace
