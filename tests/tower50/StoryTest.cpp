/*
 * Runs fights, doors, dialogues and story commands on a small arena or on the real floors, and
 * reads the result from the hero, the grid and the visible text. Monsters and doors get their
 * default names from their cells, such as Monster_0_5, and the story blocks use those names to
 * find them. Fights and scenes take time, so a test lets them play out before it checks, or acts
 * in the middle of one on purpose. The arena's hero has 1000 HP and 100 ATK and DEF, which the
 * numbers below build on.
 */
#include "platform/engine/Stage.h"
#include "services/BoardCells.h"
#include "support/game/StoryCheck.h"
#include "tower50/Tower50Test.h"
#include "tower50/save/Ashgrove_SaveLoad.h"

namespace {

using Story50Test = Tower50Test;

/// Against the arena's hero: four turns, three strikes of 30.
constexpr const char* BRUTE = R"(HP="200" ATK="130" DEF="40" DROP_GOLD="9" ANCIENT_DROP_GOLD="4" )";

TEST_F(Story50Test, ThePrologueTakesTheSacredGearOnceAndLeavesTheHeroOfTheMode) {
    NewGame("easy");
    ExpectKnownCommands("content/res/Story/Tower50", Story().Commands());
    EXPECT_EQ(Hero().GetAttr(), (std::vector{800, 15, 15, 1, 1, 0, 0}));
    // The sacred items stay in the bag as entries with a count of 0. Comparing the whole map
    // therefore also catches an entry that has disappeared.
    EXPECT_EQ(Bag().items(),
              (HeroBag::Items{{10046, 0}, {10051, 0}, {10001, 3}, {10002, 2}, {10003, 1}}));
    EXPECT_EQ(HeroCell(), (Cell{5, 0}));
    Game().SaveFile("save1");
    NewGame();
    EXPECT_EQ(Hero().GetAttr(), (std::vector{400, 10, 10, 1, 1, 0, 0}));

    // The game in memory is in the default mode by now, so the easy mode on display has to come
    // from the save.
    Load("save1");
    EXPECT_TRUE(Game().playerCanMove());
    EXPECT_TRUE(Sees("50层 简单模式"));
}

TEST_F(Story50Test, EveryFloorOfEveryModeIsBuiltAndLeftWithoutAnError) {
    for (const char* mode : {"classic", "difficult"}) {
        NewGame(mode);
        Map().hasShowMonsterCost = true;
        // Goes through the floors from -10 to 50 and gives each a moment to run with the monsters'
        // costs switched on, so errors that need a frame to appear show up too.
        for (int floorNum = -10; floorNum <= 50; ++floorNum) {
            Map().LoadMap(floorNum, {5, 0});
            Play("wait 0.02");
        }
        // Entering floor 50 stored the floor that was left, so the default slot leads back to 49.
        Load();
        EXPECT_EQ(Map().curFloorNum(), 49);
    }
}

// The hero deals 60, so 200 HP take four turns and the 3 * 30 life leave 910. In difficult the
// loss is 120, as much as a fourth strike. The gold is DROP_GOLD in classic and ANCIENT_DROP_GOLD
// in the two harder modes.
TEST_F(Story50Test, AFightIsPaidAndRewardedByTheMode) {
    const std::tuple<const char*, int, int> modes[] = {
        {"classic", 910, 9}, {"ancient", 910, 4}, {"difficult", 880, 4}};
    for (const auto& [mode, life, gold] : modes) {
        NewArena(mode);
        PlaceMonster({5, 1}, BRUTE);
        // The hero first has exactly as much HP as the fight costs, 90 or 120, and is refused: he
        // would have to keep at least 1.
        Hero().HP = 1000 - life;
        Tap({5, 1});
        EXPECT_TRUE(Sees("不可战胜该怪")) << mode;
        Hero().HP = 1000;
        Tap({5, 1});
        EXPECT_EQ(Hero().HP, life) << mode;
        EXPECT_EQ(Hero().GOLD, gold) << mode;
    }
}

TEST_F(Story50Test, AMonsterInTheWayIsFoughtOnceHoweverOftenThePlayerAgrees) {
    NewArena();
    // Walls on both sides leave (5, 1) as the one way up, so the path to (5, 3) has to go through
    // the monster and the question appears.
    PlaceWall({4, 0}, "terrian_0");
    PlaceWall({6, 0}, "terrian_0");
    PlaceMonster({5, 1}, BRUTE);
    Play("cell 5 3\nuntil 是否要攻击\nwait 0.4\nkey Return\nkey Return");
    Hero().AddHP(500); // As a holy water would, before the fight is settled.
    Play("wait 1.5");
    // 1000 + 500 - 90: the cost is taken from the HP of the moment when the fight is settled, so
    // life gained in the meantime is not lost. Paying twice would leave 1320 and 18 gold.
    EXPECT_EQ(Hero().HP, 1410);
    EXPECT_EQ(Hero().GOLD, 9);
    EXPECT_TRUE(Game().playerCanMove());
}

// The BEFORE block runs instead of the fight and the DIE block instead of the removal, so both
// monsters are still there. The sum is 100 + 1000 from the blocks and 1 for the single fight that
// took place.
TEST_F(Story50Test, AMonstersBlocksReplaceItsFightAndItsRemoval) {
    NewArena();
    Story().AddChapter(R"(
        function block.Shy_BEFORE() AddGold(100) end
        function block.Stubborn_DIE() AddGold(1000) end)");
    const auto shy = PlaceMonster({4, 0}, R"(TRIGGER_EVENT="true" TRIGGER_EVENT_NAME="Shy")");
    const auto stubborn =
        PlaceMonster({6, 0}, R"(TRIGGER_EVENT="true" TRIGGER_EVENT_NAME="Stubborn")");
    Tap({4, 0});
    Tap({6, 0});
    EXPECT_TRUE(shy && stubborn);
    EXPECT_EQ(Hero().GOLD, 1101);
}

TEST_F(Story50Test, AnAmbushCostsOneMoreStrikeAndMayEndTheGame) {
    NewArena();
    PlaceMonster({0, 5}, BRUTE);
    RunBlock(R"(BeBattle("Monster_0_5") wait(0.8))");
    ReadDialogue();
    // When the monster attacks first it strikes four times instead of three: 1000 - 4 * 30.
    EXPECT_EQ(Hero().HP, 880);

    // Two ways to lose: 980 - 100 takes exactly the 880 HP the hero has, and DEF 100 cannot be
    // pierced by ATK 100, so that fight could not be won.
    for (const char* values : {R"(ATK="980")", R"(DEF="100")"}) {
        NewArena();
        Hero().HP = 880;
        PlaceMonster({0, 5}, values);
        RunBlock(R"(BeBattle("Monster_0_5") wait(0.8) AddGold(1))");
        Play("until 游戏结束\nwait 1");
        EXPECT_EQ(Hero().GOLD, 0) << "the story has stopped";
        Play("press GameOverButton\nwait 0.1");
        EXPECT_FALSE(Ashgrove_GameManager::Instance());
    }
}

TEST_F(Story50Test, AGuardedDoorOpensAfterItsGuardsAndAKeptOneShutsAgain) {
    NewArena();
    // NOT_DESTROY leaves the opened door on the floor as an inactive node. That is why its handle
    // still works below and CloseDoor can put it back. The monster has to be on the die list for
    // the door to learn of its death.
    const auto door =
        PlaceDoor({5, 1}, R"(eventName="DIE_MONSTERS" eventParams="NOT_DESTROY|Monster_4_0")");
    PlaceMonster({4, 0}, R"(ADD_TO_DIE_LIST="true")");
    Tap({5, 1});
    EXPECT_TRUE(door->IsActive());
    Tap({4, 0});
    Tap({5, 1});
    EXPECT_FALSE(door->IsActive());
    RunBlock(R"(CloseDoor("Door_5_1"))");
    EXPECT_TRUE(Grid().HasEntity({5, 1}));
}

TEST_F(Story50Test, AKeyDoorTakesOneKeyAndRunsItsBlock) {
    NewArena();
    Story().AddChapter("function block.Door_5_1_OPEN() AddGold(1) end");
    const auto door = PlaceDoor(
        {5, 1},
        R"(eventName="NEED_ITEM" eventParams="10002" TRIGGER_EVENT="true" ADD_TO_OPENED_LIST="true")");
    // Without a key the door stays and the missing item is named. With two keys in the bag, the
    // next attempt takes one, removes the door, runs its OPEN block and records the door as
    // opened.
    Tap({5, 1});
    EXPECT_TRUE(door && Sees("道具不足"));
    Bag().Increase(10002, 2);
    Play("key Up 1");
    EXPECT_FALSE(door);
    EXPECT_EQ(Bag().GetItem(10002), 1);
    EXPECT_EQ(Hero().GOLD, 1);
    EXPECT_TRUE(Ashgrove_SaveLoad::ContainsOpenedDoor("Door_5_1", 2));
}

TEST_F(Story50Test, ALargeMonsterCoversTheCellsAroundIt) {
    NewArena();
    const auto dragon = PlaceMonster({5, 3}, "");
    dragon->SetSize({2, 2});
    // The size changes after placing, so the grid has to be rebuilt before it knows. Centred on
    // (5, 3), a 2 by 2 body reaches into 3 * 3 = 9 cells, and the hero can fight it from (5, 1) by
    // tapping (5, 2).
    Grid().DoRefresh();
    EXPECT_EQ(Grid().GetAllEntities().size(), 9U);
    Tap({5, 2});
    EXPECT_FALSE(dragon);
    EXPECT_EQ(HeroCell(), (Cell{5, 1}));
}

TEST_F(Story50Test, OnlyInDifficultAPinOfTheSealDrawsTheHeroOntoItsCell) {
    // Normally the hero fights from the neighbouring cell and stays at (5, 0). In difficult,
    // beating this monster moves him to (5, 1), and he has to be able to walk again afterwards.
    for (const auto& [mode, row] : {std::pair{"ancient", 0}, {"difficult", 1}}) {
        NewArena(mode, 49);
        PlaceMonster({5, 1}, "")->SetName("Floor49_6");
        Tap({5, 1});
        EXPECT_EQ(HeroCell(), (Cell{5, row})) << mode;
        EXPECT_TRUE(Game().playerCanMove());
    }
}

TEST_F(Story50Test, CommandsMoveMonstersAndRaiseAndChargeTheHero) {
    NewArena();
    Hero().SetStats({.ATK = 125, .DEF = 135, .GOLD = 30});
    const auto walker = PlaceMonster({0, 5}, "");
    // SubGold(31) fails with 30 gold and takes nothing, so SubGold(20) still succeeds and leaves
    // 10. The later, lower SetMaxFloorNum(3) does not pull the 7 down.
    RunBlock(R"(
        Move("Monsters/Monster_0_5", 2, 5)
        AddATKByRate(10) AddDEFByRate(10)
        if not SubGold(31) and SubGold(20) then SetMaxFloorNum(7) SetMaxFloorNum(3) end
        wait(1.2))");
    ReadDialogue();
    EXPECT_EQ(Grid().GetGameTile({2, 5}).Entity, walker);
    // Ten per cent of 125 and 135 are 12.5 and 13.5. They are added as 12 and 14, so a half goes
    // to the even neighbour.
    EXPECT_EQ(Hero().GetAttr(), (std::vector{1000, 137, 149, 1, 1, 0, 10}));
    EXPECT_EQ(Map().maxFloorNum, 7);
}

TEST_F(Story50Test, ASceneCanFlashHideTheFloorAndCarryTheHeroToAnother) {
    NewArena();
    Story().AddChapter("function block.Flash() ShowBoom(3, 4) end");
    Ashgrove_DialogManager::Instance()->Show("Flash");
    Play("wait 0.02");
    EXPECT_EQ(Stage::World().Get("Boom").WorldPosition(), Utils::GridToXY({3, 4}));

    const auto bystander = PlaceMonster({0, 5}, "");
    RunBlock("HideMap() wait(0.5) FlyTo(2, 0, 0) FlyTo(1, 5, 1)");
    // Looked at during the half-second wait, before either flight: the monster itself was not
    // switched off, but the floor above it was.
    EXPECT_FALSE(bystander->IsActiveInHierarchy());
    ReadDialogue();
    EXPECT_EQ(Map().curFloorNum(), 1);
    EXPECT_EQ(HeroCell(), (Cell{5, 1}));
    EXPECT_TRUE(Map().curMap()->IsActive());
    EXPECT_FALSE(Stage::World().Find("Boom"));

    Load("autosave");
    EXPECT_EQ(Map().curFloorNum(), 2) << "the autosave holds the floor that was left";
    EXPECT_EQ(HeroCell(), (Cell{5, 0})) << "a flight to the same floor goes nowhere";
}

TEST_F(Story50Test, AFloorComesFromTheNearestVariantOfTheMode) {
    // Floor 3 has only a variant for "difficult", floor 22 only one for "ancient".
    const std::tuple<const char*, const char*, const char*> modes[] = {
        {"classic", "Floor_3", "Floor_22"},
        {"easy", "Floor_3", "Floor_22"},
        {"ancient", "Floor_3", "Floor_22_ancient"},
        {"difficult", "Floor_3_difficult", "Floor_22_ancient"}};
    // A mode without its own variant falls back to the next one down: difficult takes the ancient
    // floor 22, while classic and easy take the plain one.
    for (const auto& [mode, third, twentySecond] : modes) {
        NewGame(mode);
        EXPECT_EQ(Map().TemplateOf(3), std::string("Prefabs_50/Floors/") + third);
        EXPECT_EQ(Map().TemplateOf(22), std::string("Prefabs_50/Floors/") + twentySecond);
    }
}

TEST_F(Story50Test, AFightIsNotSettledWithAMonsterThatHasGoneMeanwhile) {
    NewArena();
    PlaceMonster({5, 1}, BRUTE);
    // The monster vanishes while the fight is under way, so the hero neither pays for it nor gets
    // its gold.
    RunBlock(R"(Battle("Monster_5_1") Remove("Monsters/Monster_5_1"))");
    ReadDialogue();
    EXPECT_EQ(Hero().GetAttr(), (std::vector{1000, 100, 100, 1, 1, 0, 0}));
}

TEST_F(Story50Test, ARescueBlockTakesThePlaceOfADefeat) {
    NewArena();
    Story().AddChapter(R"(function block.Monster_0_5_WIN() AddPlayerAttribute("HP", 7) end)");
    PlaceMonster({0, 5}, R"(ATK="5000")");
    RunBlock(R"(BeBattle("Monster_0_5"))");
    ReadDialogue();
    // The block adds 7, so the hero stood at 0 HP when it ran, and the game goes on from there.
    EXPECT_EQ(Hero().HP, 7);
}

} // namespace
