/*
 * Movement, doors, items, triggers, stairs and story locks are checked by driving the hero over
 * the board. Most tests start from an emptied floor with the hero at (5, 0), add walls or objects,
 * send taps or held keys, and compare the cell he ends on with what the bag, the story variables
 * and the object handles say. Placed objects get names from their cell, such as Door_1_1, and the
 * story finds them by those names.
 */
#include "platform/engine/Tilemap.h"
#include "platform/story/Flowchart.h"
#include "services/BoardCells.h"
#include "support/game/StoryCheck.h"
#include "tower/DialogManager.h"
#include "tower/TowerTest.h"
#include "tower/board/BoardGrid.h"
#include "tower/board/BoardHero.h"
#include "tower/board/GameCamera.h"
#include "tower/objects/Stairs.h"
#include "tower/rules/ItemId.h"
#include "tower/save/SaveLoad.h"

namespace {

class BoardTest : public TowerTest {
protected:
    // Cells are converted because the tilemap has its own coordinates. The grid is refreshed once,
    // after the last tile, so that path finding learns of the new walls.
    static void BuildWalls(std::initializer_list<Cell> cells) {
        for (const Cell cell : cells) {
            Map().Find("Wall")->To<Tilemap>().SetTile(Utils::GridToTilePosition(cell), {});
        }
        MapManager::CurrentGrid()->DoRefresh();
    }
};

TEST_F(BoardTest, EachModeStartsWithItsOwnKit) {
    NewGame("easy");
    EXPECT_EQ(HeroCell(), (Cell{5, 0}));
    EXPECT_TRUE(HeroIsFree());
    EXPECT_TRUE(Sees("15"));
    EXPECT_EQ(Bag().GetItem(ItemId::YELLOW_KEY), 3);

    NewGame("magic");
    EXPECT_TRUE(Sees("系数未知"));
    Play("press Rate70");
    Play("wait 0.5");
    EXPECT_TRUE(Sees("系数0.7"));
    EXPECT_TRUE(HeroIsFree());
    EXPECT_EQ(Bag().GetItem(ItemId::HANDBOOK), 1);

    // Coming last, this game also shows that neither the keys of the easy game nor the handbook of
    // the magic one carry over.
    NewGame("classic");
    EXPECT_EQ(Hero().GetAttr(), HeroStats{}.GetAttr());
    EXPECT_TRUE(Bag().items().empty());
}

TEST_F(BoardTest, ATapWalksRoundMonstersAndThePadRunsIntoThem) {
    NewArena();
    // The monster stands on the straight way from (5, 0) to (5, 6), so its survival proves the
    // detour.
    const Handle<Node> monster = PlaceMonster({5, 3}, "");
    Tap({5, 6});
    EXPECT_EQ(HeroCell(), (Cell{5, 6}));
    EXPECT_TRUE(monster);

    Play("key Down 0.4");
    Play("wait 1");
    // The hero fights from the neighbouring cell: he stops at row 4 and does not enter row 3, even
    // though the monster there dies.
    EXPECT_EQ(HeroCell(), (Cell{5, 4}));
    EXPECT_FALSE(monster);
}

TEST_F(BoardTest, TheBriefestPressIsOneStepAndAHeldOneRunsToTheWall) {
    NewArena();
    BuildWalls({{9, 5}});
    for (int row = 1; row <= 5; ++row) {
        Play("press up");
        Play("wait 0.31");
        EXPECT_EQ(HeroCell(), (Cell{5, row}));
    }
    Play("key Right 2");
    EXPECT_EQ(HeroCell(), (Cell{8, 5}));
}

TEST_F(BoardTest, AWalkCutShortEndsOnACellCentre) {
    NewArena();
    // These two walls shut off the corner (0, 0), so the later order to go there finds no path and
    // only interrupts the walk.
    BuildWalls({{0, 1}, {1, 0}});
    const auto expectStoppedEarly = [this] {
        Play("wait 1");
        EXPECT_LT(HeroCell().y, 10);
        // Comparing world positions catches a hero left between two cells, which HeroCell() alone
        // would round away.
        EXPECT_EQ(BoardHero::Instance()->GetNode().WorldPosition(), Utils::GridToXY(HeroCell()));
    };
    Play("cell 5 10");
    Play("wait 0.09");
    Play("cell 0 0");
    expectStoppedEarly();

    Play("cell 5 10");
    Play("wait 0.09");
    GameManager::Instance()->SetPlayerCanMove(false);
    expectStoppedEarly();
}

TEST_F(BoardTest, ADoorInTheWayAsksAndTakesOneKey) {
    NewArena();
    // With both sides walled, the door at (5, 1) is the only way out of the starting cell.
    BuildWalls({{4, 0}, {6, 0}});
    const Handle<Node> door = PlaceDoor({5, 1}, R"(eventName="10001")");
    Tap({5, 1});
    EXPECT_TRUE(Sees("道具不足"));

    Bag().Increase(ItemId::YELLOW_KEY, 2);
    // The target lies beyond the door, so the question comes up during the walk. One of the two
    // keys is then spent.
    Tap({5, 4});
    EXPECT_TRUE(Sees("是否要开门"));
    Play("press okButton");
    Play("wait 1");
    EXPECT_FALSE(door);
    EXPECT_EQ(Bag().GetItem(ItemId::YELLOW_KEY), 1);
}

TEST_F(BoardTest, DoorsWithoutKeysOpenByTheirOwnRule) {
    NewArena();
    Story().SetBooleanVariable("GetMoil", true);
    // With isEvent the door reads the story variable it names: GetMoil was set to true above,
    // while DaoZei_TALKED was never set here.
    const std::pair<const char*, bool> cases[] = {
        {R"(eventName="0")", true},
        {R"(eventName="-1")", false},
        {R"(isEvent="true" eventName="GetMoil")", true},
        {R"(isEvent="true" eventName="DaoZei_TALKED")", false},
    };
    for (const auto& [fields, opens] : cases) {
        const Handle<Node> door = PlaceDoor({5, 1}, fields);
        Tap({5, 1});
        EXPECT_EQ(!door, opens) << fields;
        // Doors that stayed shut are cleared away so that the next case can use the same cell.
        Map().Find("Doors")->DestroyChildren();
    }
}

TEST_F(BoardTest, ItemsAreTakenInPassing) {
    NewArena();
    PlaceItem({5, 1}, R"(ITEMID="-2")");
    PlaceItem({5, 2}, R"(ITEMID="10006")");
    PlaceItem({5, 3}, R"(LEVEL="1" GOLD="5")");
    PlaceItem({5, 4}, R"(ITEMID="-4")");
    Play("key Up 2");
    EXPECT_EQ(HeroCell(), (Cell{5, 10}));
    // The starting hero reads {1000, 10, 10, 1, 1, 0, 0}. The final 5 is the gold of the third
    // item.
    EXPECT_EQ(Hero().GetAttr(), (std::vector{3000, 20, 20, 1, 2, 0, 5}));
    EXPECT_EQ(Bag().GetItem(ItemId::RED_KEY), 1);
    EXPECT_TRUE(Story().GetBooleanVariable("FireGoblet"));
}

TEST_F(BoardTest, OnlyATriggerWithAColliderStopsTheHeroBeforeIt) {
    NewArena();
    Story().AddChapter(R"(function block.GridTrigger_5_1() AddItem(1, 1) end
                          function block.GridTrigger2_5_3() AddItem(2, 1) end
                          function block.GridTrigger_5_5() AddItem(3, 1) end)");
    PlaceTrigger({5, 1}, "GridTrigger");
    PlaceTrigger({5, 3}, "GridTrigger2");
    PlaceTrigger({5, 5}, "GridTrigger", R"(collider="true")");
    Play("key Up 1.5");
    // The first two triggers let the hero run over them, and of these only GridTrigger2 runs its
    // block. The one with a collider holds him a cell short.
    EXPECT_EQ(HeroCell(), (Cell{5, 4}));
    EXPECT_EQ(Bag().GetItem(1), 0);
    EXPECT_EQ(Bag().GetItem(2), 1);
    // Not an exact count, because the key is still held against the trigger and may set it off
    // again.
    EXPECT_GT(Bag().GetItem(3), 0);
}

TEST_F(BoardTest, StairsChangeTheFloorInTheMiddleOfAStep) {
    NewGame();
    Map().Find("Doors")->DestroyChildren();
    const Stairs& stairs = *Map().Find("Stairs/StairsUp")->GetComponent<Stairs>();
    // Copied before the tap, as the stairs belong to the floor that is about to be left.
    const Cell landing = stairs.toGrid;
    Tap(Utils::XYtoGrid(stairs.GetNode().WorldPosition()));
    EXPECT_EQ(Map().curFloorNum(), 1);
    EXPECT_EQ(HeroCell(), landing);
    // The autosave holds the floor being left, not the one entered.
    EXPECT_EQ(SaveSlots::LoadSaveFileInfo("autosave")->floorNum, 0);
}

TEST_F(BoardTest, TheStoryCallsOnlyCommandsThatExist) {
    NewGame();
    ExpectKnownCommands("content/res/Story/Tower24", Story().Commands());
}

TEST_F(BoardTest, BlocksThatEndTogetherEachGiveBackTheirLock) {
    NewGame();
    // A block that does not exist must report failure without taking a lock, or the hero would
    // stay stuck.
    EXPECT_FALSE(DialogManager::Instance()->Show("NoSuchBlock"));
    EXPECT_TRUE(HeroIsFree());
    DialogManager::Instance()->Show("Floor0_Enter");
    DialogManager::Instance()->Show("Floor0_Enter");
    // Two runs of one block are now open, and the hero comes free only if both endings are
    // counted.
    EXPECT_FALSE(HeroIsFree());
    Play("wait 0.1");
    EXPECT_TRUE(HeroIsFree());
}

TEST_F(BoardTest, TheHiddenLevelOpensOnlyWithinTheHour) {
    NewArena();
    const Handle<Node> door = PlaceDoor({1, 1}, R"(eventName="-1")");
    const Handle<Node> person = PlaceItem({2, 2}, R"(HP="1")");
    DialogManager::Instance()->TriggerShowmHiddenLevels("Doors/Door_1_1", "Items/Item_2_2", true);
    EXPECT_TRUE(door) << "the person is already there";

    // Hiding the person removes the first obstacle, so the same call now opens the door and brings
    // the person back.
    person->SetActive(false);
    DialogManager::Instance()->TriggerShowmHiddenLevels("Doors/Door_1_1", "Items/Item_2_2", true);
    EXPECT_FALSE(door);
    EXPECT_TRUE(person->IsActive());

    SaveLoad::Instance()->SaveAll();
    // The extra parentheses keep this from being parsed as a function declaration. SaveAll() has
    // just written the running game, in which the time is now set to 61 x 60 = 3660 seconds, past
    // the hour, before Load() resumes it.
    SaveWriter late((SaveFile()));
    late.Set("SpendTime", 61 * 60.0F);
    late.Commit();
    Load();
    const Handle<Node> lateDoor = PlaceDoor({5, 1}, R"(eventName="-1")");
    DialogManager::Instance()->TriggerShowmHiddenLevels("Doors/Door_5_1", "NPC/Nobody", true);
    EXPECT_TRUE(lateDoor);
}

TEST(GameCamera, WidensOnlyOnANarrowScreen) {
    // The expected size keeps the width that 10 shows at 9:16: 10 x (9 / 16) / (1080 / 2400) =
    // 12.5.
    EXPECT_FLOAT_EQ(GameCamera::FittedSize(10, {1080, 2400}), 12.5F);
    EXPECT_FLOAT_EQ(GameCamera::FittedSize(10, {1920, 1080}), 10);
}

} // namespace
