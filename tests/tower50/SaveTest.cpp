/*
 * Saves and loads games through the buttons, keys and calls a player's session would use, then
 * compares the restored world or the bytes on disk. A slot is a file found through its name, and
 * the empty name is a slot too, the one that Load() without an argument reads. Restart and NewGame
 * stand between saving and loading where a value might otherwise simply have survived in memory.
 * Other tests damage or block the files to show that a failure is reported and leaves existing
 * data as it was.
 */
#include "platform/base/Files.h"
#include "platform/storage/SaveJson.h"
#include "services/BoardCells.h"
#include "tower/board/BoardHero.h"
#include "tower/board/Pickup.h"
#include "tower50/Ashgrove_NotepadManager.h"
#include "tower50/Tower50Test.h"
#include "tower50/objects/Ashgrove_Door.h"
#include "tower50/save/Ashgrove_SaveLoad.h"

#include <filesystem>

namespace {

using Save50Test = Tower50Test;

std::string PathOf(const std::string& slot) {
    return SaveSlots::GetSettings(slot).Path();
}

/// The name that the game itself carries, inside its record.
std::string RecordedName(const std::string& slot) {
    return SaveSlots::GetSettings(slot).Read().Get<Json>(SaveSlots::RECORD_KEY).at("saveName");
}

// Changes floor 1 while the hero is on it and floor 35 without going there, then saves from floor
// 3. This covers a floor that was left as well as one that was never entered.
TEST_F(Save50Test, RestoresFloorsWallsTheStoryAndTheHeroInAnotherRun) {
    NewGame("ancient");
    RunBlock(R"(
        Remove("Monsters/Floor1_monster_2_10")
        SetActive("NPC/Floor1_Porter", false)
        TweenTo("Monsters/Floor1_monster_5_5", 4, 5, 0.1)
        DeleteWall(4, 10)
        DeleteWallInOtherFloor(35, 0, 6)
        SetActiveInOtherFloor(35, "NPC/Floor35_Thief", true)
        AddItem(10012, 1) AddNotepad(7) AddNotepad(3) AddGold(55)
        var.ThiefFreed = true var.BellsRung = 2 var.Gifts = "a|b")");
    Visit(3, {5, 5});
    Play("press fastSaveButton\nuntil 快速存档成功");
    const std::vector<int> attributes = Hero().GetAttr();
    const HeroBag::Items items = Bag().items();
    // Leaving floor 1 for floor 3 wrote the autosave, so it holds the floor before the quick
    // save's.
    EXPECT_EQ(SaveSlots::LoadSaveFileInfo("autosave")->floorNum, 1);
    EXPECT_EQ(SaveSlots::GetSaveGame("fastsave_50"), "50");

    // Going on to floor 4 and starting a fresh game in the default mode puts different values in
    // memory. Floor 3, the highest floor 3 and the mode "ancient" can then come only from the
    // slot.
    Visit(4, {5, 5});
    Restart();
    NewGame();
    EXPECT_EQ(Story().GetIntegerVariable("BellsRung"), 0);
    Play("press fastLoadButton\npress okButton\nwait 0.5");
    EXPECT_EQ(Ashgrove_GameManager::DIFFICULT, "ancient");
    EXPECT_EQ(Map().curFloorNum(), 3);
    EXPECT_EQ(Map().maxFloorNum, 3);
    EXPECT_EQ(HeroCell(), (Cell{5, 5}));
    EXPECT_EQ(Hero().GetAttr(), attributes);
    EXPECT_EQ(Bag().items(), items);
    EXPECT_EQ(Ashgrove_NotepadManager::Instance()->activeIndexes, (std::vector{7, 3}));
    EXPECT_TRUE(Story().GetBooleanVariable("ThiefFreed"));
    EXPECT_EQ(Story().GetIntegerVariable("BellsRung"), 2);
    EXPECT_TRUE(Sees("精灵的眷顾 [2]"));

    // The floors' own changes show once they are entered again. The corner (0, 0) is asked for
    // here, but on floor 1 the hero arrives in the doorway at (5, 0).
    Visit(1, {0, 0});
    EXPECT_EQ(HeroCell(), (Cell{5, 0}));
    EXPECT_FALSE(Map().Find("Monsters/Floor1_monster_2_10"));
    EXPECT_FALSE(Map().Find("NPC/Floor1_Porter")->IsActive());
    EXPECT_TRUE(Grid().HasEntity({4, 5}) && Grid().IsFree({5, 5}));
    EXPECT_TRUE(Grid().IsFree({4, 10}));
    Visit(35, {5, 0});
    EXPECT_FALSE(Grid().HasTile({0, 6}));
    EXPECT_TRUE(Map().Find("NPC/Floor35_Thief")->IsActive());
}

TEST_F(Save50Test, DoorsStillOpeningAndAnItemJustTakenAreStoredAsGone) {
    NewGame();
    Node& spent = Map().Find("Doors")->ChildAt(0);
    Node& kept = Map().Find("Doors")->ChildAt(1);
    Node& item = Map().Find("Items")->ChildAt(0);
    // The names are copied now because the nodes do not outlive the change of floor and the load.
    const std::string paths[] = {"Doors/" + spent.Name(), "Doors/" + kept.Name(),
                                 "Items/" + item.Name()};
    spent.GetComponent<Ashgrove_Door>()->Open(true);
    kept.GetComponent<Ashgrove_Door>()->Open(false);
    item.GetComponent<Pickup>()->Gain();
    // No time passes between the openings and this change of floor, so the doors are stored in
    // mid-opening. The one opened with true is missing after loading, the one opened with false is
    // there but inactive.
    Visit(2, {5, 0});
    Load();
    EXPECT_FALSE(Map().Find(paths[0]));
    EXPECT_FALSE(Map().Find(paths[1])->IsActive());
    EXPECT_FALSE(Map().Find(paths[2]));
}

TEST_F(Save50Test, ADamagedFileIsReportedAndLeftAlone) {
    NewGame();
    Game().SaveFile("save1");
    const std::string sound = Files::Read(PathOf("save1"));
    // Swaps one field inside an otherwise sound record, so that a rejection can be due to that
    // field alone.
    const auto changed = [&](const std::string& field, const Json& value) {
        SaveData data = SaveData::Parse(sound);
        Json record = data.Get<Json>("save");
        record[field] = value;
        data.Set("save", record);
        return data.ToText();
    };
    // The damages range from text cut off after 100 characters and a save without a record to
    // single bad fields: too few attributes, a floor below the lowest, a hero or a tile outside
    // the board, and a bag of the wrong type.
    const std::string damages[] = {
        sound.substr(0, 100),
        SaveData().ToText(),
        changed("PlayerAttr", {1, 2}),
        changed("PlayerFloorNum", -100),
        changed("PlayerGrid", {40, 2}),
        changed("Bag", true),
        changed("Floors", Json::parse(R"([[3, [["x", [500, 0, 1]]]]])")),
    };
    for (const std::string& damage : damages) {
        Files::Write(PathOf("fastsave_50"), damage);
        // A sound game has to be running first, since this half loads the damaged slot from inside
        // a game. The second half meets the damage while a game is being opened, and there the
        // game must close without writing over the file.
        Load("save1");
        Play("press fastLoadButton");
        EXPECT_TRUE(Sees("存档已损坏")) << damage;

        Files::Write(PathOf(""), damage);
        Load();
        Play("until 存档已损坏\npress okButton\nwait 0.1");
        EXPECT_FALSE(Ashgrove_GameManager::Instance());
        EXPECT_EQ(Files::Read(PathOf("")), damage);
    }
}

TEST_F(Save50Test, AFailedWriteKeepsTheOldSlotAndShowsNoSuccess) {
    NewGame();
    Game().SaveFile("fastsave_50");
    const std::string before = Files::Read(PathOf("fastsave_50"));
    // A directory with something in it takes the place of the default slot's file, so that file
    // cannot be written. The file has to go first, or the directory could not be created under the
    // same path.
    std::filesystem::remove(PathOf(""));
    std::filesystem::create_directories(PathOf("") + "/in the way");
    // One more gold makes a new save differ from the old one, so equal bytes prove that the old
    // slot was kept.
    Hero().AddGold(1);
    Play("press fastSaveButton");
    EXPECT_TRUE(Sees("存档失败"));
    EXPECT_FALSE(Sees("快速存档成功"));
    EXPECT_EQ(Files::Read(PathOf("fastsave_50")), before);
}

// The key is ignored while the block is waiting and works again once it has ended.
TEST_F(Save50Test, NoKeySavesAGameInTheMiddleOfAScene) {
    NewGame();
    RunBlock("wait(1)");
    Play("key F5");
    EXPECT_FALSE(SaveSlots::Exists("fastsave_50"));
    Play("wait 1\nkey F5\nuntil 快速存档成功");
}

TEST_F(Save50Test, QuittingSavesNothingAndASlotKeepsItsName) {
    NewGame();
    Restart();
    EXPECT_FALSE(SaveSlots::Exists(""));
    NewGame();
    Game().SaveFile("save3");
    SaveSlots::Rename("save3", "祭坛之前");
    // Saving again into a renamed slot keeps its name, while a slot used for the first time starts
    // without one.
    Game().SaveFile("save3");
    Game().SaveFile("save4");
    EXPECT_EQ(SaveSlots::GetSaveName("save3"), "祭坛之前");
    EXPECT_EQ(SaveSlots::GetSaveName("save4"), "");
}

TEST_F(Save50Test, ARenameNamesTheGameInsideItsRecordToo) {
    NewGame();
    Visit(2, {5, 5});
    Game().SaveFile("save3");
    EXPECT_TRUE(SaveSlots::Rename("save3", "祭坛之前"));
    EXPECT_EQ(RecordedName("save3"), "祭坛之前");
    EXPECT_EQ(SaveSlots::GetSaveName("save3"), "祭坛之前");

    Visit(4, {5, 5});
    Load("save3");
    EXPECT_EQ(Map().curFloorNum(), 2);
    // The slot's name and the name in the record part ways here: the game loaded from save3
    // carries its name into save4's record, but save4 as a slot remains unnamed.
    Game().SaveFile("save4");
    EXPECT_EQ(SaveSlots::GetSaveName("save4"), "");
    EXPECT_EQ(RecordedName("save4"), "祭坛之前");
}

TEST_F(Save50Test, TheCornerOfAnEntranceFloorLoadsAsItsDoorway) {
    NewGame();
    // Floors 1 and -10 turn the corner (0, 0) into the doorway (5, 0) on loading; floor 2 shows
    // that elsewhere the corner is kept as it is.
    for (const auto& [floorNum, col] : {std::pair{1, 5}, {-10, 5}, {2, 0}}) {
        Visit(floorNum, {5, 0});
        // The hero is put on the corner directly, because Visit would already have moved him to
        // the doorway.
        BoardHero::Instance()->SetPosition(Utils::GridToXY({0, 0}));
        Game().SaveFile("save1");
        Load("save1");
        EXPECT_EQ(HeroCell(), (Cell{col, 0})) << floorNum;
    }
}

} // namespace
