/*
 * Plays scripted input through the running application and checks that the 24-floor and the
 * 50-floor tower can share one menu, one set of slots and one login without mixing their contents.
 * A test starts a game through the fixture, sends key and button steps with Play, then compares
 * the screen text, the hero's attributes and the saved data. Later steps rely on the slots, gems
 * and keys that earlier ones left behind.
 */
#include "menu/TowerMenuTest.h"
#include "tower/rules/ItemId.h"

namespace {

using BothTowersTest = TowerMenuTest;

TEST_F(BothTowersTest, TheSlotsLeadFromEitherTowerIntoTheOther) {
    NewGame("50_ancient");
    const int life = Hero().HP;
    Play("press menuButton\npress SaveButton\npress save1");
    EXPECT_EQ(TextOf("save1/Summary/Game"), "晶阁50层 上古模式");
    EXPECT_FALSE(Sees("1级"));
    Play("press quit");
    LeaveToStartMenu();
    Play("until 晶阁50层 上古模式\npress ResumeButton\nwait 0.5");
    EXPECT_EQ(Data().game, "50");

    LeaveToStartMenu();
    NewGame("24_easy");
    Play("press menuButton\npress SaveButton\npress save2\npress quit");
    // The 24-floor game is running here, so loading save1 has to swap the whole tower; the
    // remembered HP shows that the hero came from the slot.
    Play("press menuButton\npress LoadButton\npress save1\npress popDoButton\nwait 0.5");
    EXPECT_EQ(TowerGame::Instance()->Difficult(), "ancient");
    EXPECT_EQ(Hero().HP, life);
    EXPECT_TRUE(HeroIsFree());

    Play("press menuButton\npress LoadButton\npress save2\npress popDoButton\nwait 0.5");
    EXPECT_TRUE(Sees("24层 简单模式"));
    EXPECT_TRUE(HeroIsFree());
}

TEST_F(BothTowersTest, TheHighTowerHasItsOwnGoodsGiftsAndHelp) {
    LogInWithGems();
    NewGame("50_easy");
    const int attack = Hero().ATK;
    Play("press menuButton\npress StoreButton\nwait 0.5\ndrag 300 850 300 300 0.5\nwait 1");
    EXPECT_TRUE(Sees("攻击 +3"));
    EXPECT_FALSE(Sees("攻击 +10"));
    Play("press item_33/priceButton\npress okButton\npress Store/Bg/closeBtn");
    EXPECT_EQ(Hero().ATK, attack + 3);
    Play("press HelpButton\nuntil 四种模式");
    EXPECT_FALSE(HeroIsFree());

    // Counted after the purchase, so that the gift alone accounts for the two extra keys.
    const int keys = Keys(ItemId::BLUE_KEY);
    Play("key Escape\npress giftButton\npress Gift2\nuntil 精灵的眷顾 [1]");
    EXPECT_FALSE(Sees("将无法获得"));
    EXPECT_EQ(Keys(ItemId::BLUE_KEY), keys + 2);
    Play("key Escape\nwait 0.1");
    EXPECT_TRUE(HeroIsFree());
}

TEST_F(BothTowersTest, OnlyAListThatWasMergedIsCalledSo) {
    LogIn();
    // A folder with something in it now stands at the name Achievement_50, which makes the second
    // list fail while the 24-floor one still succeeds.
    Files::MakeFolder(Device::DataDir() + "/Achievement_50/obstacle");
    Play("press AchievementButton\npress syncBtn\npress okButton\nuntil 晶阁24层成就同步成功");
    EXPECT_TRUE(Sees("同步失败"));
    EXPECT_FALSE(Sees("晶阁50层成就同步成功"));
}

} // namespace
