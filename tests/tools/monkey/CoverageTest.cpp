/*
 * Tests how coverage names windows, counts what was seen and pressed, and measures the depth of a
 * trial. The first two tests feed it paths and situations made by hand. The third plays a trial's
 * first room in the real game and reads the level before, during and after the battle.
 */
#include "monkey/Coverage.h"

#include "battle/windows/UIBattle.h"
#include "core/GuideManager.h"
#include "core/save/SaveManager.h"
#include "rogue/GlobalInfo.h"
#include "rogue/TrialRun.h"
#include "support/game/IsOpen.h"
#include "support/game/MainGameTest.h"

#include <gmock/gmock.h>
#include <sstream>

namespace {

using testing::HasSubstr;
using testing::Not;

// The window is the first name below the root and, where there is one, the layer. A path that ends
// at the layer gives an empty name, and a later part called Panel or Top changes nothing once the
// window is found.
TEST(Coverage, FindsTheWindowBelowTheLayersAndRoots) {
    const std::pair<const char*, const char*> cases[] = {
        {"UIRoot/Panel/CityUI/viewNode/otherBtnList/rogueBtn", "CityUI"},
        {"UIRoot/Window/PointUI/pointCom/closeBtn", "PointUI"},
        {"UIRoot/StartMenu/StoreButton", "StartMenu"},
        {"UIManager/Main/bagItems/item", "Main"},
        {"Canvas_rogue/EndPanel/exitBtn", "EndPanel"},
        {"Canvas_1/Level_3/Room_12", "Canvas_1"},
        // A layer's own node, and a window's parts that share a layer's name.
        {"UIRoot/Window", ""},
        {"UIRoot/Panel/BattleUI/Top/Panel", "BattleUI"},
        {"", ""},
    };
    for (const auto& [path, window] : cases) {
        EXPECT_EQ(Coverage::WindowOf(path), window) << path;
    }
}

TEST(Coverage, TellsWindowsSeenPressesAndTheDeepestLevelThroughTheLayers) {
    Coverage coverage;
    const std::vector<SeenNode> city = {{.path = "UIRoot/Panel/CityUI/taskBtn", .pressable = true},
                                        {.path = "UIRoot/Window/TipUI/text"}};
    coverage.Look({.game = "Deepward"}, city);
    // A layer counts 16 levels, so layer 3, level 2 is 2 * 16 + 2 = 34. It beats layer 2, level
    // 16, which is 16 + 16 = 32 although its level is higher.
    coverage.Look({.game = "Deepward", .trialLayer = 3, .trialLevel = 2}, {});
    coverage.Look({.game = "Deepward", .trialLayer = 2, .trialLevel = 16}, {});
    std::ostringstream out;
    // Presses are summed by window: 2 and 3 on two buttons of CityUI make 5.
    coverage.Print(out, {{"UIRoot/Panel/CityUI/taskBtn", 2}, {"UIRoot/Panel/CityUI/genBtn", 3}});
    EXPECT_EQ(out.str(), "seen 1 CityUI\nseen 1 TipUI\npressed 5 CityUI\ntrial 34 deepest\n");
}

using TrialDepth = MainGameTest;

TEST_F(TrialDepth, IsTheLevelOpenOnTheRunsMap) {
    using namespace Deepward;
    // Set before the game is entered, so that the trial's button is there to press.
    Saved().guideDic[GuideContent::RogueBtnUnlock] = GuideStatus::Executing;
    EnterMainGame();
    EXPECT_EQ(Situation::Now().trialLevel, 0);

    // The map is taken as open once it can be slid, which is awaited both before the first room
    // and after the battle.
    const auto mapIsOpen = [] { return GlobalInfo::Instance().canSlide; };
    Play("press rogueBtn\npress startBtn");
    ASSERT_TRUE(driver.WaitFor(mapIsOpen, 10));
    EXPECT_EQ(Situation::Now().trialLayer, 1);
    EXPECT_EQ(Situation::Now().trialLevel, 1);

    const TrialMap map = TrialRun::LoadMap();
    Play("press Room_" + std::to_string(TrialRun::OpenRooms(map).front()->value));
    ASSERT_TRUE(driver.WaitFor(IsOpen<UIBattle>, 5));
    // A battle in progress belongs to the level it was entered from; only its end moves the level
    // on.
    EXPECT_EQ(Situation::Now().trialLevel, 1);
    ASSERT_TRUE(driver.WaitFor([] { return !IsOpen<UIBattle>(); }, 300));
    ASSERT_TRUE(driver.WaitFor(mapIsOpen, 10));
    EXPECT_EQ(Situation::Now().trialLevel, 2);

    Coverage coverage;
    coverage.Look(Situation::Now(), {});
    std::ostringstream out;
    coverage.Print(out, {});
    EXPECT_THAT(out.str(), HasSubstr("trial 2 deepest"));
    // Look was given no nodes, so no window may be listed as seen.
    EXPECT_THAT(out.str(), Not(HasSubstr("seen")));
}

} // namespace
