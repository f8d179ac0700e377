/*
 * Shops, flight, handbook, dialogue, endings and the menu are worked as a player would, with key
 * and button commands. Most tests start a new game, put what they need straight into the bag, the
 * hero or the story, open a window and then check its texts and the effect on the game. Many end
 * by asking whether the hero is free, since a window that closes without giving back control would
 * leave him stuck.
 */
#include "platform/engine/Stage.h"
#include "platform/story/Flowchart.h"
#include "tower/BattleManager.h"
#include "tower/DialogManager.h"
#include "tower/TowerTest.h"
#include "tower/board/BoardHero.h"
#include "tower/rules/ItemId.h"

namespace {

using WindowsTest = TowerTest;

TEST_F(WindowsTest, AShopChargesCountsAndWorksByKeyboardAndPad) {
    NewGame();
    Hero().AddGold(74);
    DialogManager::Instance()->OpenShop(1);
    for (const char* command :
         {"wait 0.3", "key Down", "key Return", "press down", "press enter", "press enter"}) {
        Play(command);
    }
    EXPECT_TRUE(Sees("金币不足"));
    // Two purchases, one by keyboard and one by pad, add 4 to attack and defence and take 74 gold
    // down to 24, which is too little for the third.
    EXPECT_EQ(Hero().GetAttr(), (std::vector{1000, 14, 14, 1, 1, 0, 24}));
    EXPECT_EQ(Story().GetIntegerVariable("ShopBuyDEF"), 1);
    Play("key Escape");
    Play("wait 0.5");
    EXPECT_TRUE(HeroIsFree());
    // The keys pressed in the shop must not have moved the hero on the board behind it.
    EXPECT_EQ(HeroCell(), (Cell{5, 0}));
}

TEST_F(WindowsTest, TheQuickShopNeedsWingsAndAVisit) {
    NewGame();
    Play("press shopButton");
    EXPECT_TRUE(Sees("获得飞行器后开启"));
    Bag().Increase(ItemId::FLIGHT_TOOL, 1);
    Bag().Increase(ItemId::YELLOW_KEY, 1);
    Story().SetBooleanVariable("Shop6", true);
    Play("press shopButton");
    Play("press Shop1_Button");
    EXPECT_TRUE(Sees("需要开启该商店后才能使用"));
    // The first Button_0 sells the only key for 7 gold. The second finds none left and is refused.
    for (const char* button : {"Shop6_Button", "Button_0", "Button_0", "离开"}) {
        Play(std::string("press ") + button);
    }
    EXPECT_TRUE(Sees("钥匙不足"));
    EXPECT_EQ(Hero().GOLD, 7);
    Play("wait 0.5");
    EXPECT_TRUE(HeroIsFree());
}

TEST_F(WindowsTest, FlightShowsAFloorFirstAndThenLandsOnItsStairs) {
    NewGame();
    // Raises the limit far enough that floor 21 is refused for its own sake and not for being
    // unvisited.
    Map().maxFloorNum = 25;
    Play("press flyButton");
    Play("press Floor_21");
    EXPECT_TRUE(Sees("该楼层不可飞行"));
    Play("press Floor_2");
    EXPECT_TRUE(Stage::World().Find("Snapshoot_Floor_2"));
    // The first press on a floor only shows its picture. The second one flies there and takes the
    // picture away.
    EXPECT_EQ(Map().curFloorNum(), 0);
    Play("press Floor_2");
    ReadDialogue();
    EXPECT_EQ(Map().curFloorNum(), 2);
    EXPECT_TRUE(BoardHero::StandsOn(*Map().Find("Stairs/StairsDown")));
    EXPECT_FALSE(Stage::World().Find("Snapshoot_Floor_2"));
    EXPECT_TRUE(HeroIsFree());

    Map().LoadMap(25, {5, 0});
    ReadDialogue();
    Play("press flyButton");
    EXPECT_TRUE(Sees("第24层"));
    EXPECT_TRUE(Sees("该层禁止飞行"));
}

TEST_F(WindowsTest, DamageLabelsFollowTheHeroAndTheHandbookListsEachKindOnce) {
    NewArena();
    Bag().Increase(ItemId::HANDBOOK, 1);
    PlaceMonster({1, 1}, R"(monsterId="1" HP="200" ATK="80" DEF="40")");
    PlaceMonster({2, 1}, R"(monsterId="1" HP="200" ATK="80" DEF="40")");
    Play("press monsterCostButton");
    Play("press okButton");
    EXPECT_TRUE(Sees("不可战胜"));
    BattleManager::showLinjie = true;
    Hero().SetStats({.ATK = 100, .DEF = 50});
    Play("wait 0.5");
    // Hits of 100 - 40 = 60 need four rounds for 200 HP, and three return blows of 80 - 50 = 30
    // make 90. Three rounds would need hits of 67, so 7 more attack saves one round and 30 damage.
    EXPECT_TRUE(Sees("7\n90"));

    Play("press handbookButton");
    Play("until 再提高7攻击，可以减少1回合，30点伤害");
    // Two monsters stand on the floor, but they share monsterId 1 and so get one entry.
    EXPECT_EQ(Stage::Ui().Get("Handbook").Get("content").ChildCount(), 1);
}

TEST_F(WindowsTest, TheTenthClickOnTheKeysCheats) {
    NewGame();
    Map().maxFloorNum = 99;
    for (int click = 1; click <= 11; ++click) {
        Play("press key1_text");
        // The eleventh click shows that the bonus of 100 is given once and not again on the next
        // click.
        EXPECT_EQ(Hero().ATK, click < 10 ? 10 : 110);
    }
    // The cheat sets the highest floor outright, and so lowers it from 99.
    EXPECT_EQ(Map().maxFloorNum, 25);
}

TEST_F(WindowsTest, ADialogueIsReadAndAnsweredByKeyboard) {
    NewGame();
    Story().AddChapter(
        "function block.Ask() say('hero', '走哪边？') AddItem(1, choose('左', '中', '右')) end");
    DialogManager::Instance()->Show("Ask");
    for (const char* command :
         {"until 走哪边", "key Space", "key Down", "key Return", "wait 0.2"}) {
        Play(command);
    }
    // Down moves from the first answer to the second, and choose() counts from 1, so two of item 1
    // are added.
    EXPECT_EQ(Bag().GetItem(1), 2);
    EXPECT_TRUE(HeroIsFree());
    EXPECT_EQ(HeroCell(), (Cell{5, 0}));
}

TEST_F(WindowsTest, ACheatsWinIsCalledSoButTheNextGamesIsNot) {
    NewGame();
    DialogManager::Instance()->SetDebug();
    GameManager::Instance()->GameWin();
    Play("until 因为使用了作者提供的挂");
    // The mark left by SetDebug() belongs to one game, and starting another must clear it.
    NewGame();
    GameManager::Instance()->GameWin();
    Play("until 通关数据将上传到名人堂");
}

TEST_F(WindowsTest, WithoutAWebPageTheEndingTellsOfTheOtherTowerItself) {
    NewGame();
    GameManager::Instance()->GameWin();
    Play("press Goto50Button\nuntil 这座晶阁是一间当铺\nwait 0.3\nkey Escape\npress GameEndButton");
}

TEST_F(WindowsTest, TheDamageNoticeComesAtEveryThirdPress) {
    NewGame();
    // Presses 1 and 4 bring the notice, 2 and 3 do not. It has to be confirmed before the button
    // can be pressed again.
    for (const bool noticed : {true, false, false, true}) {
        Play("press monsterCostButton\nwait 0.1");
        ASSERT_EQ(Sees("解锁显伤成功"), noticed);
        Play(noticed ? "press okButton\nwait 0.5" : "wait 0.1");
    }
}

TEST_F(WindowsTest, EscapeClosesTheWindowOnTopBeforeItOpensTheMenu) {
    NewGame();
    Bag().Increase(ItemId::HANDBOOK, 1);
    Bag().Increase(ItemId::FLIGHT_TOOL, 1);
    const std::pair<const char*, const char*> windows[] = {
        {"key F", "Fly"},
        {"key M", "Handbook"},
        {"key B", "QuickShop"},
        {"key F1", "Help"},
        {"press achievementButton", "Achievement"}};
    for (const auto& [open, window] : windows) {
        Play(std::string(open) + "\nwait 0.3");
        // Stops here if the window did not open, because Escape would then open the menu and
        // confuse the checks below.
        ASSERT_TRUE(Stage::Ui().FindDeep(window)) << window;
        Play("key Escape\nwait 0.5");
        EXPECT_FALSE(Stage::Ui().FindDeep(window)) << window;
        EXPECT_FALSE(Stage::Ui().FindDeep("Menu")) << window;
        EXPECT_TRUE(HeroIsFree()) << window;
    }

    // The menu's own windows close back onto the menu, which the next Escape closes.
    Play("key Escape\nwait 0.3\npress SettingsButton\nwait 0.3\nkey Escape\nwait 0.5");
    EXPECT_FALSE(Stage::Ui().FindDeep("Settings"));
    EXPECT_TRUE(Stage::Ui().FindDeep("Menu"));
    Play("key Escape\nwait 0.5");
    EXPECT_FALSE(Stage::Ui().FindDeep("Menu"));
    EXPECT_TRUE(HeroIsFree());
}

TEST_F(WindowsTest, TheCourtyardRefusesGiftsAndTheStore) {
    NewGame();
    // The wait of 4 outlasts the first refusal, so the same text in the next line must come from
    // the second button.
    Play("press menuButton\npress StoreButton\nuntil 0层不能使用商城\npress BackButton\nwait 4");
    Play("press storeButton\nuntil 0层不能使用商城\npress giftButton\nuntil 0层不能使用精灵的眷顾");
    EXPECT_TRUE(HeroIsFree());
}

} // namespace
