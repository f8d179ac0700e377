/*
 * Plays the windows of the 50-floor game from the outside: altars, quick shop, flight, handbook,
 * notepad, endings and battle. Each test sets up a game or a bare arena, runs story lines to reach
 * a state, then presses buttons by name and waits for text. Expected numbers follow from the arena
 * hero of 1000 life, 100 attack and 100 defence, unless a test sets other stats.
 */
#include "platform/engine/Image.h"
#include "platform/engine/Stage.h"
#include "services/BoardCells.h"
#include "tower/board/BoardMonster.h"
#include "tower/widgets/TowerUi.h"
#include "tower/windows/UIBattle.h"
#include "tower50/Tower50Test.h"

namespace {

using Windows50Test = Tower50Test;

Cell CellOf(const std::string& path) {
    // The path must exist on the current floor, because the result is dereferenced unchecked.
    return Utils::XYtoGrid(FloorKeeper::Instance()->Find(path)->WorldPosition());
}

TEST_F(Windows50Test, AltarsShareOneRisingPrice) {
    NewArena("difficult");
    // Three purchases cost 20 + 40 + 80 = 140 across both altars, which leaves 19. That is too
    // little for the fourth press, so attack ends at 104 and not 112.
    Hero().GOLD = 159;
    RunBlock("OpenShop(4)");
    Play("until 你若给我 20 个金币\npress 生命 + 100\npress 生命 + 200\npress cloneButton\nwait "
         "0.5");
    RunBlock("OpenShop(32)");
    Play("until 你若给我 80 个金币\npress 攻击 + 4，防御 + 8\npress 攻击 + 8\nuntil 金币不足");
    Play("press cloneButton\nwait 0.5");
    EXPECT_EQ(Hero().GetAttr(), (std::vector{1300, 104, 108, 1, 1, 0, 19}));
    // SHOP_COUNT sums both altars and sets the price, while the Shop_ counters are kept per altar.
    // The purchase that raises attack and defence together counts once for each.
    const std::pair<const char*, int> counters[] = {{"SHOP_COUNT", 3}, {"Shop_4", 2},
                                                    {"Shop_32", 1},    {"ShopBuyHP", 2},
                                                    {"ShopBuyATK", 1}, {"ShopBuyDEF", 1}};
    for (const auto& [counter, value] : counters) {
        EXPECT_EQ(Story().GetIntegerVariable(counter), value) << counter;
    }
    EXPECT_TRUE(Game().playerCanMove());
}

TEST_F(Windows50Test, TheQuickShopNeedsTheFlyerStairsAndAVisitedAltar) {
    NewArena();
    Play("press shopButton\nuntil 获得飞行器后开启");
    // The flyer lifts the first refusal, but the hero at (5, 0) is not yet beside the stairs at
    // (6, 1). The tap on (5, 1) brings him next to them.
    RunBlock("AddItem(10052, 1) var.Shop12 = true");
    PlaceStairs({6, 1}, "");
    Play("press shopButton\nuntil 快捷商店必须在楼梯旁使用");
    Tap({5, 1});
    Play("press shopButton\npress Shop32_Button\nuntil 需要开启该商店后才能使用");
    Play("press Shop12_Button\nuntil 防御 + 8");
}

TEST_F(Windows50Test, FlightPreviewsAFloorThenLandsOnTheStairsThatLeadBack) {
    NewGame();
    Play("press flyButton\nuntil 飞行器必须在楼梯旁使用");
    Map().maxFloorNum = 50;
    Map().FlyTo(12, Ashgrove_MapManager::AT_STAIRS);
    // Coming from below, the hero arrives at the stairs down. The later flight from 12 to 3 goes
    // the other way and ends at the stairs up.
    EXPECT_EQ(HeroCell(), CellOf("Stairs/StairsDown"));
    Play("press flyButton\npress Floor_44\nuntil 异空间，不可飞行");
    Play("press Floor_50\nuntil 晶阁顶层不可飞行\npress Floor_3");
    // Choosing a floor only shows its preview; the hero travels when the preview itself is
    // pressed, and the preview is then gone.
    EXPECT_TRUE(Stage::World().Find("Snapshoot_Floor_3"));
    Play("press snapshotButton\nwait 0.5");
    EXPECT_EQ(Map().curFloorNum(), 3);
    EXPECT_EQ(HeroCell(), CellOf("Stairs/StairsUp"));
    EXPECT_FALSE(Stage::World().Find("Snapshoot_Floor_3"));
    EXPECT_TRUE(Game().playerCanMove());

    Visit(-7, {5, 0});
    EXPECT_EQ(TextOf("floorNumText"), "第4层");
    Play("press flyButton\nuntil 上到10层以后，才可以使用飞行器");
}

TEST_F(Windows50Test, TheHandbookAndTheLabelsForecastFightsAndFollowTheHero) {
    NewArena("ancient");
    const auto monster =
        PlaceMonster({0, 5}, R"(monsterId="1" HP="200" ATK="130" DEF="40" ANCIENT_DROP_GOLD="4")");
    RunBlock("AddItem(10011, 1)");
    // The hero deals 100 - 40 = 60 a hit and needs 4 hits for 200 life. The monster answers 3
    // times with 130 - 100 = 30, hence 90.
    Play("press monsterCostButton\npress okButton\npress 10011_Button\nuntil 伤害 90");
    EXPECT_EQ(TextOf("gain"), "4金");
    // With 107 attack each hit deals 67, and 3 x 67 = 201 kills one round sooner, which saves one
    // answer of 30.
    EXPECT_EQ(TextOf("xianshang"), "再提高7攻击，可以减少1回合，30点伤害");
    Play("press closeBtn");
    // Defence 110 cuts each answer to 20, so the label must fall to 3 x 20 = 60. The monster keeps
    // the name of its first cell after the move, and so does its label.
    RunBlock(R"(AddPlayerAttribute("DEF", 10) TweenTo("Monsters/Monster_0_5", 3, 3, 0.1))");
    const Node& label = *Map().Find("MonstersCost/Cost_Monster_0_5");
    EXPECT_EQ(label.Get("numText").ReadableText(), "60");
    EXPECT_EQ(label.WorldPosition(), monster->WorldPosition());
}

TEST_F(Windows50Test, TheNotepadListsWhatWasHeardSinceItWasFoundNewestFirst) {
    for (const auto& [mode, last] :
         {std::pair{"classic", "text13"}, {"ancient", "text13_ancient"}}) {
        NewGame(mode);
        // Note 5 comes before the notepad and is not listed. Of the rest, 999 yields no entry and
        // the second 7 neither repeats nor moves the first, so the order is 1, 7, 13.
        RunBlock("AddNotepad(5) AddItem(10012, 1) for _, n in ipairs {13, 7, 999, 1, 7} do "
                 "AddNotepad(n) end");
        Play("press 10012_Button\nuntil 老门房");
        std::vector<std::string> shown;
        for (const Handle<Node>& note : Stage::Ui().Get("Notepad").Get("content").Children()) {
            shown.push_back(note->Name());
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"text1", "text7", last}));
    }
}

TEST_F(Windows50Test, TheAncientEndingAddsUpTheScore) {
    NewArena("ancient");
    Hero().SetStats({.HP = 12000, .ATK = 500, .DEF = 400});
    RunBlock("AddItem(10001, 5) AddItem(10002, 2) AddItem(10003, 1) GameWin(2)");
    // Attack 500 is split into 440 points at 4 and 60 at 12. The parts add up as 300 + 2480 + 800
    // + 550 + 4000 = 8130.
    EXPECT_TRUE(TextOf("attr").starts_with("生命得分：12000 ÷ 40 = 300\n"
                                           "攻击得分：440 x 4 + 60 x 12 = 2480\n"
                                           "防御得分：400 x 2 = 800\n"
                                           "钥匙得分：5 x 10 + 2 x 50 + 1 x 400 = 550\n"
                                           "魔王奖励：+4000\n总分：8130\n生命：12000\n"))
        << TextOf("attr");
    Play("press GameEndButton\nwait 0.1");
    EXPECT_FALSE(Ashgrove_GameManager::Instance());
}

TEST_F(Windows50Test, TheClosingEndingChoiceTakesNoSecondAnswer) {
    NewArena();
    RunBlock("GameEndChoice()");
    Play("wait 0.3\npress fightButton");
    // Calls the handler directly, so the second answer arrives even though the window is already
    // closing.
    Stage::Ui().Get("leaveButton").OnClick()();
    Play("until 你要算哪一笔");
    EXPECT_FALSE(Sees("恭喜通关"));
}

TEST_F(Windows50Test, TenPressesOnTheYellowKeysCheat) {
    NewGame();
    for (int press = 0; press < 10; ++press) {
        // Checked before every press, so the first nine must change nothing and only the tenth may
        // pay out.
        EXPECT_EQ(Hero().GOLD, 0);
        Play("press key1_text");
    }
    EXPECT_EQ(Hero().GetAttr(), (std::vector{1400, 110, 110, 1, 1, 0, 10000}));
    EXPECT_EQ(Map().maxFloorNum, 49);
    EXPECT_TRUE(Sees("恭喜达成成就：万元户")) << "it bars no achievement";
}

TEST_F(Windows50Test, TheBattleWindowShowsThisTowersFighters) {
    NewArena();
    const auto monster = PlaceMonster({5, 1}, R"(HP="200")");
    UIBattle& window = TowerUi::Open<UIBattle>("Prefabs_50/UI/Battle");
    window.SetData(Hero(), *monster->GetComponent<BoardMonster>());
    window.MonsterBeAttacked(60, 140);
    // The picture changes after SetData, so the window has to follow the monster's current sprite
    // instead of keeping the one it opened with.
    monster->To<Image>().SetSprite(Sprite::Load("res/Sprites/Monsters50/frost_witch"));
    Play("wait 0.1");
    EXPECT_EQ(TextOf("enemy/nameText"), "Monster_5_1");
    EXPECT_EQ(TextOf("enemy/hpText"), "140");
    EXPECT_TRUE(window.Get<Image>("enemy/avatar").GetSprite() == monster->To<Image>().GetSprite());
    EXPECT_TRUE(Game().playerCanMove());
}

} // namespace
