/*
 * Walks the hero past monsters that hurt or react to a step, and over stairs, triggers and hidden
 * walls, to fix what happens when several of them answer the same step. The hero of the arena
 * starts at cell (5, 0) with 1000 HP, which makes each loss easy to read. The order in which
 * objects are placed matters in the stairs tests, since it decides who answers first.
 */
#include "platform/engine/Stage.h"
#include "services/BoardCells.h"
#include "tower50/Tower50Test.h"
#include "tower50/achievements/Ashgrove_AchievementManager.h"

namespace {

using HazardTest = Tower50Test;

constexpr const char* MAGIC = R"(<script type="Ashgrove_MagicMonster" MAGIC_ATK="300"/>)";
constexpr const char* SQUEEZE = R"(<script type="Ashgrove_SqueezeMonster" SQUEEZE_ATK_RATE="50"/>)";
constexpr const char* FALLBACK = R"(<script type="Ashgrove_FallbackMonster"/>)";

Cell CellOf(const Handle<Node>& object) {
    return Utils::XYtoGrid(object->WorldPosition());
}

// Cell (5, 1) touches (6, 2) only at a corner and costs nothing. The walk to (5, 5) is cut short
// at (5, 2), right beside the monster, and costs 300; stepping to (6, 1) below it costs 300 again.
TEST_F(HazardTest, MagicStopsTheHeroAtEachStepBesideItButNotOnADiagonal) {
    NewArena();
    PlaceMonster({6, 2}, "", MAGIC);
    Tap({5, 1});
    EXPECT_EQ(Hero().HP, 1000);
    Tap({5, 5});
    EXPECT_EQ(HeroCell(), (Cell{5, 2}));
    EXPECT_EQ(Hero().HP, 700);
    Tap({5, 1});
    Tap({6, 1});
    EXPECT_EQ(Hero().HP, 400);
    EXPECT_TRUE(Game().playerCanMove());
}

// Two magic monsters and a squeezing pair all answer the step to (5, 1). The first 300 exceeds the
// 250 left, and HP is set to -1 instead of -50. It has to stay there: no second hit, no halving,
// and no save of a lost game.
TEST_F(HazardTest, LethalMagicEndsTheGameOnceAndNoSqueezeOrSaveUndoesIt) {
    NewArena();
    Hero().HP = 250;
    PlaceMonster({5, 2}, "", MAGIC);
    PlaceMonster({4, 1}, "", std::string(MAGIC) + SQUEEZE);
    PlaceMonster({6, 1}, "", SQUEEZE);
    Play("cell 5 1\nwait 0.3");
    EXPECT_EQ(Hero().HP, -1);
    EXPECT_TRUE(Sees("生命减少 300"));
    EXPECT_FALSE(Game().SaveFile("save1"));

    Play("until 游戏结束\nwait 1");
    // With the first panel gone, a second one hidden beneath it would now be visible.
    Stage::Ui().Get("GameOver").Destroy();
    EXPECT_FALSE(Sees("游戏结束"));
    EXPECT_FALSE(Game().playerCanMove());
}

TEST_F(HazardTest, APairSqueezesOnceAStepAndNeverKills) {
    NewArena();
    PlaceMonster({4, 1}, "", SQUEEZE);
    const Handle<Node> partner = PlaceMonster({6, 1}, "", SQUEEZE);
    // The loss is half, rounded down: 1001 loses 500 and 1 loses nothing, so a squeeze alone
    // cannot kill. Stepping back to (5, 0) makes the next round a new step between the pair.
    for (const auto& [before, after] : {std::pair{1001, 501}, {1, 1}}) {
        Hero().HP = before;
        Tap({5, 1});
        EXPECT_EQ(Hero().HP, after);
        Tap({5, 0});
    }
    EXPECT_TRUE(Ashgrove_AchievementManager::Instance().Has(36));

    partner->Destroy();
    Hero().HP = 1000;
    Tap({5, 1});
    EXPECT_EQ(Hero().HP, 1000);
}

// The shy monster flees straight away from the hero, from (5, 2) to (5, 3). On the next step the
// item at (5, 4) blocks its retreat and it stays put.
TEST_F(HazardTest, TheSacredShieldWardsOffMagicAndSqueezesButAShyMonsterStillFlees) {
    NewArena();
    Bag().Increase(Ashgrove_ItemId::SACRED_SHIELD, 1);
    PlaceMonster({4, 1}, "", std::string(MAGIC) + SQUEEZE);
    PlaceMonster({6, 1}, "", SQUEEZE);
    const Handle<Node> shy = PlaceMonster({5, 2}, "", FALLBACK);
    PlaceItem({5, 4}, R"(HP="1")");
    Tap({5, 1});
    EXPECT_EQ(Hero().HP, 1000);
    EXPECT_EQ(CellOf(shy), (Cell{5, 3}));
    Tap({5, 2});
    EXPECT_EQ(HeroCell(), (Cell{5, 2}));
    EXPECT_EQ(CellOf(shy), (Cell{5, 3})) << "the item is in its way";
}

TEST_F(HazardTest, WhatStairsHaveDestroyedDoesNotHearTheStepThatTookThem) {
    NewArena();
    // Floor 3 is entered on the same cell, where the others would find the hero.
    PlaceStairs({5, 1}, R"(toFloorNum="3" toGrid="5,1")");
    PlaceStairs({5, 1}, R"(toFloorNum="4" toGrid="5,1")")->SetName("Other");
    PlaceTrigger({5, 1});
    PlaceMonster({6, 1}, "", MAGIC);
    Story().AddChapter("function block.GridTrigger_5_1() AddGold(1) end");
    Tap({5, 1});
    // Each check exposes one leftover listener: the other stairs would lead on to floor 4, the
    // trigger would pay 1 gold, and the magic would take 300 HP.
    EXPECT_EQ(Map().curFloorNum(), 3);
    EXPECT_EQ(Hero().GOLD, 0);
    EXPECT_EQ(Hero().HP, 1000);
}

// Here the monster is placed before the stairs and strikes first. The hit interrupts walking
// elsewhere, but it must not cancel the change of floor.
TEST_F(HazardTest, AHitJustBeforeTheStairsStillLetsTheHeroGo) {
    NewArena();
    PlaceMonster({6, 1}, "", MAGIC);
    PlaceStairs({5, 1}, R"(toFloorNum="3" toGrid="5,1")");
    Tap({5, 1});
    EXPECT_EQ(Map().curFloorNum(), 3);
    EXPECT_EQ(Hero().HP, 700);
    EXPECT_TRUE(Game().playerCanMove());
}

TEST_F(HazardTest, ATriggerFiresHiddenOrNotUntilItIsRemoved) {
    NewArena();
    PlaceTrigger({5, 1});
    Story().AddChapter("function block.GridTrigger_5_1() AddGold(1) end");
    RunBlock(R"(SetActive("GridTrigger/GridTrigger_5_1", false))");
    // The hidden trigger still stops the walk at (5, 1) and pays 1 gold. After its removal the
    // same way is walked again, and the total stays at 1.
    Tap({5, 2});
    EXPECT_EQ(HeroCell(), (Cell{5, 1}));
    RunBlock(R"(Remove("GridTrigger/GridTrigger_5_1"))");
    Tap({5, 0});
    Tap({5, 2});
    EXPECT_EQ(Hero().GOLD, 1);
}

TEST_F(HazardTest, AHiddenWallRisesWhenWalkedIntoCountsOnceAndKeepsBlocking) {
    NewGame();
    Visit(23, {5, 5});
    const std::string path = "HiddenWall/" + Map().Find("HiddenWall")->ChildAt(0).Name();
    const Cell wall = CellOf(Map().Find(path));
    // The wall's place is read from the floor itself, and the hero needs a free cell next to it to
    // walk into it from.
    const std::vector<Cell> around = Ashgrove_TilemapManager::CellsAround(wall);
    const Cell beside =
        *std::ranges::find_if(around, [](Cell cell) { return Grid().IsFree(cell); });
    // The second pass enters the floor again with the wall already found. It is visible from the
    // start, still blocks, and does not raise the count to 2.
    for (const bool foundBefore : {false, true}) {
        Visit(23, beside);
        EXPECT_EQ(Map().Find(path)->IsVisible(), foundBefore);
        Tap(wall);
        EXPECT_TRUE(Map().Find(path)->IsVisible());
        EXPECT_EQ(HeroCell(), beside);
        EXPECT_EQ(Story().GetIntegerVariable("Floor23_HiddenWall_Count"), 1);
    }
}

} // namespace
