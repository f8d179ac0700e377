/*
 * Checks the save slots and the settings through the real menus, comparing what the screen says
 * with what the files on disk hold. The tests save from inside a tower, then disturb the file, the
 * folder or the disk, and use the same buttons again to see that failures are reported and old
 * contents survive. PathOf gives the file behind a slot, and with an empty name the file of the
 * running game. Steps build on each other within a test, so a popup left open or a slot already
 * filled changes what the next press does.
 */
#include "menu/TowerMenuTest.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Focus.h"
#include "support/ClosedFolder.h"
#include "support/FullDisk.h"
#include "tower/BattleManager.h"

#include <fmt/core.h>
#include <optional>

namespace {

class SlotsTest : public TowerMenuTest {
protected:
    // Works for a slot that is still empty and a hero who is free to open the menu. Pressing a
    // filled slot asks before it writes, so this would quit with the old contents in place.
    void SaveInto(const std::string& slot) {
        Play("press menuButton\npress SaveButton\npress " + slot + "\npress quit\nwait 0.1");
    }
};

TEST_F(SlotsTest, ASlotIsWrittenOverwrittenRenamedLoadedAndDeleted) {
    ClimbToFirstFloor();
    SaveInto("save2");
    EXPECT_TRUE(HeroIsFree());
    // The hero climbs with 1000 HP, so this makes 1234. The file must still say 1000 after the
    // slot is pressed, and the overwrite button is what brings 1234 into it.
    Hero().AddHP(234);
    Play("press menuButton\npress SaveButton\npress save2");
    EXPECT_EQ(SaveSlots::LoadSaveFileInfo("save2")->HP, 1000);
    Play("press 覆盖存档");
    EXPECT_EQ(TextOf("save2/Summary/Attr"), "血1234     攻10     防10");
    EXPECT_EQ(TextOf("save2/Name"), "#2");
    Play("press save2\npress popRenameButton\ntype <b>门前\npress okButton\nwait 0.5");
    EXPECT_EQ(TextOf("save2/Name"), "<b>门前");
    Play("press quit");
    // Takes the running game to 1235, so that reading 1234 after the load below proves that the
    // slot was used and not the running game.
    Hero().AddHP(1);

    LeaveToStartMenu();
    // save1 was never written in this test, so pressing it gives the message about a missing save
    // and leaves the list open for save2.
    Play("press LoadButton\npress save1\nuntil 存档不存在\npress save2\npress 确认读档\nwait 0.5");
    EXPECT_EQ(Hero().HP, 1234);

    Play("press menuButton\npress LoadButton\npress save2\nkey Delete\npress okButton\nwait 0.5");
    EXPECT_FALSE(SaveSlots::Exists("save2"));
    EXPECT_EQ(Focus::Selected()->Name(), "save2");
}

TEST_F(SlotsTest, ADamagedSlotIsMarkedAndTheOthersStillLoad) {
    NewGame("24_classic");
    SaveInto("save2");
    // Opens a JSON object and never closes it, so the file exists but cannot be parsed.
    Files::Write(PathOf("save1"), "{torn");
    LeaveToStartMenu();
    Play("press LoadButton");
    EXPECT_EQ(TextOf("save1/NoSave"), SaveSlots::DAMAGED_TEXT);
    Play("press save1\npress popDoButton\nwait 0.5\npress popCloseButton");
    // Trying to load the damaged slot must leave its bytes alone, as must the attempt to rename it
    // below.
    EXPECT_EQ(Files::Read(PathOf("save1")), "{torn");
    // Nor is the disk blamed when it cannot be renamed.
    Play("press save1\npress popRenameButton\ntype 门前\npress okButton\nwait 0.2");
    EXPECT_FALSE(Sees(SaveSlots::FAILED_TEXT));
    EXPECT_EQ(TextOf("save1/NoSave"), SaveSlots::DAMAGED_TEXT);
    EXPECT_EQ(Files::Read(PathOf("save1")), "{torn");
    Play("press save2\npress popDoButton\nuntil 24层 经典模式");
    EXPECT_TRUE(TowerGame::Instance());
}

TEST_F(SlotsTest, AFailedWriteKeepsTheSlotAndAsksBeforeLeaving) {
    NewGame("24_classic");
    SaveInto("save1");
    const std::string before = Files::Read(PathOf("save1"));
    // The running game's file gives way to a folder that is not empty, so it cannot be written as
    // a file. The save into save1 then fails too, and the slot must keep the bytes it had before.
    Files::Remove(PathOf(""));
    Files::MakeFolder(PathOf("") + "/obstacle");
    Hero().AddHP(1);
    Play("press menuButton\npress SaveButton\npress save1\npress popDoButton\nuntil 存档失败");
    EXPECT_EQ(Files::Read(PathOf("save1")), before);

    // With the running game impossible to store, leaving would lose progress, so the menu has to
    // ask first and the tower must still be there behind the question.
    Play("press quit\npress menuButton\npress MainMenuButton\nuntil 仍要返回主界面吗");
    EXPECT_TRUE(TowerGame::Instance());
}

TEST_F(SlotsTest, ASlotThatCannotBeRenamedOrDeletedIsToldOfAndStaysAsItWas) {
    enum class Obstacle { FullDisk, ClosedFolder };
    struct Case {
        const char* slot;
        const char* name;
        Obstacle obstacle;
        const char* action;
    };
    static constexpr const char* RENAME = "press popRenameButton\ntype 新名字\npress okButton";
    static constexpr const char* DELETE = "press popDeleteButton\npress okButton";
    // The 24-floor tower's slot save1 has no name of its own; the 50-floor tower's save2 has one.
    const Case cases[] = {
        {"save1", "#1", Obstacle::FullDisk, RENAME},
        {"save2", "门前", Obstacle::FullDisk, RENAME},
        {"save1", "#1", Obstacle::ClosedFolder, RENAME},
        {"save2", "门前", Obstacle::ClosedFolder, RENAME},
        {"save1", "#1", Obstacle::ClosedFolder, DELETE},
        {"save2", "门前", Obstacle::ClosedFolder, DELETE},
    };
    NewGame("24_classic");
    SaveInto("save1");
    LeaveToStartMenu();
    NewGame("50_classic");
    SaveInto("save2");
    Play("press menuButton\npress SaveButton\npress save2\npress popRenameButton\ntype 门前\n"
         "press okButton\npress quit\nwait 4");
    // Both files are remembered, not just the one under test, so that a case which touches the
    // other slot is noticed as well.
    const std::string before[] = {Files::Read(PathOf("save1")), Files::Read(PathOf("save2"))};

    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} {}", test.slot, test.action));
        Play(fmt::format("press menuButton\npress SaveButton\npress {}", test.slot));
        {
            // At most one of these is filled. They end with the inner block, so the obstacle is
            // gone before the files are read back and before the next case begins.
            std::optional<FullDisk> full;
            std::optional<ClosedFolder> closed;
            if (test.obstacle == Obstacle::FullDisk) {
                full.emplace();
            } else {
                closed.emplace(Device::DataDir());
            }
            Play(std::string(test.action) + "\nwait 0.2");
        }
        // Exactly one message may be on screen. A message left over from the previous case would
        // make this two, which is why each round ends with a wait of four seconds.
        EXPECT_EQ(CountOf(SaveSlots::FAILED_TEXT), 1);
        EXPECT_EQ(TextOf(std::string(test.slot) + "/Name"), test.name);
        EXPECT_TRUE(Shows(std::string(test.slot) + "/Summary/Attr"));
        EXPECT_FALSE(Shows("popObject"));
        Play("press quit\nwait 4");
        EXPECT_EQ(Files::Read(PathOf("save1")), before[0]);
        EXPECT_EQ(Files::Read(PathOf("save2")), before[1]);
    }
}

TEST_F(SlotsTest, SettingsActAtOnceHoldTheHeroAndAreKept) {
    NewGame("24_classic");
    Play("key Escape\npress SettingsButton\nwait 0.1\nkey Return\npress battleTipsToggle");
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.4F);
    EXPECT_FALSE(BattleManager::showBattleUI);
    EXPECT_FALSE(HeroIsFree());
    Play("press linjieToggle\npress DoneButton\npress BackButton\nwait 0.5");
    EXPECT_TRUE(HeroIsFree());

    // The first checks saw the settings act in the running application; after a restart the same
    // values can only come from what was stored.
    RestartToMenu();
    EXPECT_FLOAT_EQ(Audio::MusicVolume(), 0.4F);
    Play("press SettingsButton\nkey Escape\nuntil 开始游戏");
    EXPECT_FALSE(SaveSlots::LoadSetting().isBattleTipToggle);
    EXPECT_TRUE(SaveSlots::LoadSetting().showLinjie);
}

} // namespace
