/*
 * Saving is tested by a round trip: play, save or quit, load, and compare what came back. The
 * empty slot name stands for the running game's own file, which is what Load() resumes after
 * Restart(), while named slots are written on request. Floors are compared as FloorRecord values
 * captured from the live map. Other tests damage or block the files directly to see what is
 * reported and what stays untouched.
 */
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/story/Flowchart.h"
#include "tower/TowerTest.h"
#include "tower/objects/Door.h"
#include "tower/objects/Item.h"
#include "tower/save/FloorRecord.h"
#include "tower/save/SaveLoad.h"

namespace {

class SaveTest : public TowerTest {
protected:
    /// Goes to a floor without hearing what its story has to say.
    static void Visit(int floorNum) {
        Map().LoadMap(floorNum, {5, 0});
        // Must follow LoadMap(), which is what sets the floor's story going.
        Story().StopAllBlocks();
    }
    // Reads the nodes of the floor now shown, so a comparison covers what was really rebuilt and
    // not just what the file says.
    static FloorRecord CurrentRecord() {
        static constexpr const char* GROUPS[] = {"Doors", "Monsters", "Items", "NPC"};
        return FloorRecords::Capture(*Map().curMap(), GROUPS);
    }
    static std::string PathOf(const std::string& slot) {
        return SaveSlots::GetSettings(slot).Path();
    }
    /// A folder in a file's place makes every write to it fail.
    static void Obstruct(const std::string& slot) {
        // The file has to go first, since a folder cannot be made under its name. The inner folder
        // keeps the outer one from being empty, so it cannot be removed like an empty one either.
        Files::Remove(PathOf(slot));
        Files::MakeFolder(PathOf(slot) + "/obstacle");
    }
};

TEST_F(SaveTest, ResumingAndSlotsRestoreEveryVisitedFloor) {
    NewGame();
    std::map<int, FloorRecord> left;
    for (int floorNum = 0; floorNum <= MapManager::BASEMENT; ++floorNum) {
        // Floor numbers have gaps, and the count of 27 after the loop proves that not too many
        // were skipped.
        if (!Map().HasFloor(floorNum)) {
            continue;
        }
        Visit(floorNum);
        for (const char* group : {"Doors", "Items"}) {
            const std::vector<Handle<Node>> objects = Map().Find(group)->Children();
            // With two or more objects, front and back are different nodes, so one is destroyed
            // and the other merely hidden. Both states have to survive the save.
            if (objects.size() > 1) {
                objects.front()->Destroy();
                objects.back()->SetActive(false);
            }
        }
        left[floorNum] = CurrentRecord();
    }
    ASSERT_EQ(left.size(), 27U);
    Visit(0);
    Hero().AddGold(77);
    Bag().Increase(10002, 4);
    // Gifts are joined by a bar, so this text holds two and the screen shows [2].
    Story().SetStringVariable("Gifts", "a|b");
    ASSERT_TRUE(SaveLoad::Instance()->SaveFile("save7"));

    const auto expectRestored = [&] {
        EXPECT_EQ(Hero().GOLD, 77);
        EXPECT_EQ(Bag().GetItem(10002), 4);
        EXPECT_EQ(Map().maxFloorNum, 99);
        EXPECT_TRUE(Sees("精灵的眷顾 [2]"));
        for (const auto& [floorNum, record] : left) {
            Visit(floorNum);
            EXPECT_EQ(CurrentRecord(), record) << "floor " << floorNum;
        }
    };
    Restart();
    Load();
    expectRestored();
    // The new game wipes the running one, so what the second check finds can only come from save7.
    NewGame();
    Load("save7");
    expectRestored();
}

TEST_F(SaveTest, EachQuickSaveIsToldOfThoughTheLastTipStillShows) {
    NewGame();
    // The second save comes at 2.5. At 2.6 both tips are visible, and at 3.1 only the younger one
    // is left.
    Play("key F5\nwait 2.5\nkey F5\nwait 0.1");
    EXPECT_EQ(CountOf("快速存档成功"), 2);
    Play("wait 0.5");
    EXPECT_EQ(CountOf("快速存档成功"), 1);
}

TEST_F(SaveTest, QuittingSavesAndQuickLoadGoesBack) {
    NewGame();
    Play("press fastLoadButton");
    EXPECT_TRUE(Sees("没有快速存档"));
    Tap({5, 2});
    Play("press fastSaveButton");
    EXPECT_TRUE(Sees("快速存档成功"));
    Tap({5, 3});
    Restart();
    Load();
    // Row 3 was never saved by hand, so it shows that quitting wrote the running game. The quick
    // save still holds row 2.
    EXPECT_EQ(HeroCell(), (Cell{5, 3}));

    Play("press fastLoadButton");
    Play("press okButton");
    Play("wait 0.5");
    EXPECT_EQ(HeroCell(), (Cell{5, 2}));
    EXPECT_TRUE(HeroIsFree());
}

TEST_F(SaveTest, ADoorStillOpeningAndAnItemJustTakenAreNotSaved) {
    NewGame();
    Node& door = Map().Find("Doors")->ChildAt(0);
    Node& item = Map().Find("Items")->ChildAt(0);
    // The names are copied now because both nodes will be gone when the paths are looked up.
    const std::string paths[] = {"Doors/" + door.Name(), "Items/" + item.Name()};
    door.GetComponent<Door>()->Open();
    item.GetComponent<Item>()->Gain();
    // The floor is left at once, before the door can finish opening.
    Visit(1);
    Visit(0);
    for (const std::string& path : paths) {
        EXPECT_FALSE(Map().Find(path)) << path;
    }
    EXPECT_EQ(SaveSlots::LoadSaveFileInfo("autosave")->floorNum, 1);
}

TEST_F(SaveTest, ADamagedFileIsReportedAndLeftAlone) {
    NewGame();
    SaveLoad::Instance()->SaveFile("save1");
    const std::string sound = Files::Read(PathOf("save1"));
    // Parses the sound text afresh on each call, so a damaged text carries one fault and not those
    // of earlier calls.
    const auto changed = [&](const std::string& key, const auto& value) {
        SaveData data = SaveData::Parse(sound);
        data.Set(key, value);
        return data.ToText();
    };
    const std::string damages[] = {
        sound.substr(0, 100),
        changed("PlayerAttr", std::vector{1, 2}),
        changed("PlayerFloorNum", 77),
        changed("PlayerGrid", Cell{40, 2}),
        changed("Bag", true),
        changed("GetMoil", "yes"),
        changed("FLOOR_3", FloorRecord{{"x", {500, 0, 1}}}),
    };
    for (const std::string& damage : damages) {
        for (const std::string slot : {"save2", ""}) {
            Files::Write(PathOf(""), sound);
            // Comes after the sound file is written: when the slot is the running game itself, the
            // damage must replace it.
            Files::Write(PathOf(slot), damage);
            Load(slot);
            EXPECT_TRUE(Sees("存档已损坏")) << damage;
            Play("away 1");
            EXPECT_EQ(Files::Read(PathOf(slot)), damage);
            // A failed load may overwrite neither the slot nor the running game, not even once the
            // application has been away.
            EXPECT_EQ(Files::Read(PathOf("")), slot.empty() ? damage : sound);
        }
    }
    Files::Write(PathOf("save2"), damages[0]);
    EXPECT_TRUE(SaveSlots::LoadSaveFileInfo("save2")->damaged);
    Load("save1");
    EXPECT_EQ(HeroCell(), (Cell{5, 0}));
}

TEST_F(SaveTest, AFailedWriteShowsNoSuccessAndForgetsNoFloor) {
    NewGame();
    SaveLoad::Instance()->SaveFile("fastsave");
    const std::string before = Files::Read(PathOf("fastsave"));
    // Only the running game's file is blocked. The quick slot could still be written, yet it must
    // keep its old text when the save as a whole fails.
    Obstruct("");
    Map().Find("Items")->DestroyChildren();
    Play("press fastSaveButton");
    EXPECT_TRUE(Sees("存档失败"));
    EXPECT_FALSE(Sees("快速存档成功"));
    EXPECT_EQ(Files::Read(PathOf("fastsave")), before);

    Visit(1);
    Visit(0);
    // The emptied floor is remembered in memory although it could not be written to disk.
    EXPECT_EQ(Map().Find("Items")->ChildCount(), 0);
}

TEST_F(SaveTest, ASlotKeepsItsNameOfUpTo26Characters) {
    NewGame();
    // The limit counts characters, not bytes: these 26 take 78 bytes in UTF-8. One more character
    // is refused.
    const std::string longest = Strings::Encode(std::u32string(26, U'塔'));
    EXPECT_FALSE(SaveSlots::Rename("save3", "missing"));
    SaveLoad::Instance()->SaveFile("save3");
    EXPECT_TRUE(SaveSlots::Rename("save3", longest));
    EXPECT_FALSE(SaveSlots::Rename("save3", longest + "!"));
    // Saving again over the slot must keep the name given to it.
    SaveLoad::Instance()->SaveFile("save3");
    EXPECT_EQ(SaveSlots::GetSaveName("save3"), longest);
}

} // namespace
