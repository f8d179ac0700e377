/*
 * Tests the start menu as a player meets it: the labels of saved games, resuming and replacing a
 * game, notices from the service, the help pages and control by keyboard alone. Configure feeds
 * the menu a reply of the service as JSON, and Play then walks the buttons and waits for text to
 * appear. Waiting for text doubles as a check, so several tests end in a Play without a separate
 * expectation. The first test needs no application and calls the label functions directly.
 */
#include "menu/SaveLabels.h"
#include "menu/TowerMenuTest.h"
#include "platform/ui/Focus.h"
#include "tower/widgets/TowerUi.h"

namespace {

using StartMenuTest = TowerMenuTest;

TEST(SaveLabels, OnlyTheLowTowerRenamesItsLastFloors) {
    // Joins the two labels of a save made from three fields. In the 24-floor tower floor 24 reads
    // as 23 and floor 99 as the basement, while the 50-floor tower prints the number as it is,
    // even -7. An empty mode reads as the classic one.
    const auto label = [](const char* game, const char* mode, int floorNum) {
        const SaveInfo save{.floorNum = floorNum, .game = game, .difficult = mode};
        return SaveLabels::Game(save) + " " + SaveLabels::Floor(save);
    };
    EXPECT_EQ(label("24", "magic", 24), "晶阁24层 魔改模式 第23层");
    EXPECT_EQ(label("24", "", 99), "晶阁24层 经典模式 地下室");
    EXPECT_EQ(label("50", "ancient", 24), "晶阁50层 上古模式 第24层");
    EXPECT_EQ(label("50", "easy", -7), "晶阁50层 简单模式 第-7层");
}

TEST_F(StartMenuTest, TheStartingScriptLeavesTheHeroFree) {
    // The application must be closed before its data folder can be exchanged. It is closed again
    // at the end because the temporary folder is a local of this test and goes away with it.
    Close();
    const TempDir empty;
    options.dataDir = empty.Path();
    Start();
    Play("run tests/playthroughs/tower24_start.play");
    EXPECT_TRUE(HeroIsFree());
    Close();
}

TEST_F(StartMenuTest, AGameIsResumedAfterQuittingAndReplacedByANewOne) {
    EXPECT_FALSE(Sees("继续游戏"));
    ClimbToFirstFloor();
    Hero().AddGold(77);
    RestartToMenu();
    EXPECT_EQ(TextOf("GameText"), "（晶阁24层 经典模式 第1层）");
    EXPECT_EQ(TextOf("PlayButton/Text"), "重新开始游戏");
    // Return is pressed without choosing a button first, so this also shows that resuming is what
    // the keyboard offers when a game is waiting.
    Play("key Return\nwait 0.5");
    EXPECT_EQ(Hero().GOLD, 77);

    LeaveToStartMenu();
    EXPECT_EQ(Data().game, "");
    // The exact bytes of the running game, to show that backing out of the question about
    // replacing it has changed nothing on disk.
    const std::string running = Files::Read(PathOf(""));
    Play("press PlayButton\npress 24_easy\nuntil " + std::string(REPLACE_QUESTION));
    Play("press cancelButton\nwait 0.5\nkey Escape\nwait 0.5");
    EXPECT_EQ(Stage::SceneName(), "StartScene");
    EXPECT_EQ(Files::Read(PathOf("")), running);
    EXPECT_EQ(TextOf("GameText"), "（晶阁24层 经典模式 第1层）");

    NewGame("24_easy");
    // The 77 gold belonged to the replaced game, so none of it may reach the new one.
    EXPECT_EQ(Hero().GOLD, 0);
    EXPECT_TRUE(Sees("24层 简单模式"));
}

TEST_F(StartMenuTest, ADamagedRunningGameIsReportedAndLeftAlone) {
    Files::Write(PathOf(""), "{torn");
    RestartToMenu();
    EXPECT_THAT(TextOf("GameText"), testing::HasSubstr("存档已损坏"));
    // Pressing resume must neither enter a tower nor replace the unreadable file, whose bytes are
    // compared next.
    Play("press ResumeButton\nwait 0.5");
    EXPECT_EQ(Stage::SceneName(), "StartScene");
    EXPECT_EQ(Files::Read(PathOf("")), "{torn");
}

TEST_F(StartMenuTest, TheKeyboardAloneReachesEveryPageOfTheSelector) {
    EXPECT_EQ(Focus::Selected()->Name(), "PlayButton");
    Play("key Return\nkey Escape\nwait 0.1\nkey Return");
    Play("key Down\nkey Down\nkey Down\nkey Down\nkey Return\nuntil 魔改模式");
    Play("key Escape\nuntil 选择一座塔\npress OtherButton\nkey Return\nuntil 24层 魔改模式");
}

TEST_F(StartMenuTest, TheOpeningTextEndsInTheSelectorAndIsGoneAfterwards) {
    Play("press StoryButton\nuntil 选择一座塔\npress BackButton\nwait 0.1");
    EXPECT_FALSE(Sees("群山深处"));
    Play("press StoryButton\npress SkipStoryButton\nuntil 选择一座塔");
}

TEST_F(StartMenuTest, AnUpdateNoticeLocksTheMenuAndHidesTheTips) {
    Configure(R"({"tips": "周六维护"})");
    Play("until 周六维护\npress cancelButton\npress LoadButton");

    Configure(R"({"tips": "周六维护", "updateTips": "请更新"})");
    // Confirming the update notice does not dismiss it: the text is still there a second later,
    // and the ordinary tips stay hidden behind it.
    Play("press okButton\nwait 1");
    EXPECT_TRUE(Sees("请更新"));
    EXPECT_FALSE(Sees("周六维护"));

    Configure(R"({"tips": "周六维护", "updateTips": ""})");
    EXPECT_FALSE(Sees("周六维护"));
}

TEST_F(StartMenuTest, TheRealNameFormStandsInForTheMenuUntilItIsFilledIn) {
    Configure(R"({"idCardVerify": true})");
    // While the form is up the menu itself is not shown; PlayButton can be pressed only after the
    // form has been accepted.
    EXPECT_FALSE(Sees("开始游戏"));
    Play(R"(press nameInput
            type 林岚
            press idCardInput
            type 110101199003070011
            press commitButton
            until 当前设备已经通过实名认证
            press PlayButton)");
}

TEST_F(StartMenuTest, OnlyTheFirstRecommendedGameIsShown) {
    Configure(R"({"rec": [{"name": "甲", "icon": "/res/none.png", "url": "https://example.org/a"},
                          {"name": "乙", "icon": "", "url": ""}]})");
    EXPECT_EQ(TextOf("GameBtn/title"), "甲");
    // The first entry names a picture that cannot be loaded, so the icon is switched off and the
    // title stands alone.
    EXPECT_FALSE(Stage::Find("GameBtn/icon")->IsActive());

    EXPECT_FALSE(Sees("名人堂") || Sees("更多游戏"));
    TowerUi::Open("Prefabs/UI/RecGames");
    Play("press Velk24Button\nuntil 即可开启挑战");
    EXPECT_FALSE(Sees("新作")) << "the release names no page for it";
}

TEST_F(StartMenuTest, EveryHelpPageLeadsToTheNextAndBackToTheContents) {
    for (const std::string game : {"24", "50"}) {
        Play("press HelpButton\npress Help" + game + "Button\npress MoveButton");
        std::set<std::string> pages;
        // Collects the text of each page until one comes round again. Six different pages go in,
        // the seventh insert is refused and the loop ends. Were Return to stop turning pages, the
        // loop would still end, but with a smaller count.
        while (pages.insert(ScreenText()).second) {
            Play("key Return");
        }
        EXPECT_EQ(pages.size(), 6U);
        Play("press ContentsButton\npress TipsButton\nkey Escape\nwait 0.1");
    }
}

TEST_F(StartMenuTest, WithoutAWebPageTheTermsAreShownInTheGame) {
    Play("press PrivateButton\nuntil 你的数据存在哪里\nwait 0.3\nkey Return\nwait 0.1");
    EXPECT_FALSE(Sees("你的数据存在哪里"));
}

TEST_F(StartMenuTest, TheKeyboardWorksTheAccountPanelAndThenTheMenuAgain) {
    // The account panel is worked with keys only, and the last steps log out and then reach the
    // list of saves, which proves that the focus has returned to the menu.
    LogIn();
    Play(R"(key Right
            key Right
            key Return
            until 注销账号
            wait 0.3
            key Down
            key Return
            until 确认要注销账号吗
            wait 0.3
            key Escape
            wait 0.5
            key Up
            key Return
            until 你还没有登录
            key Down
            key Return
            until 自动存档)");
}

} // namespace
