/*
 * Small interface parts are tested alone, built from snippets of XML and hung under the UI manager
 * of a running game. Scripts named in the snippet are attached as it is built, and the tests then
 * send messages, keys or taps and look at focus, visibility or the log.
 */
#include "platform/base/Log.h"
#include "platform/engine/Element.h"
#include "platform/engine/Templates.h"
#include "platform/ui/Focus.h"
#include "services/UIManager.h"
#include "tower/TowerTest.h"
#include "tower/widgets/HoldFocus.h"

#include <gmock/gmock.h>

namespace {

class WidgetsTest : public TowerTest {
protected:
    void SetUp() override {
        // The base comes first because NewGame() needs the application running.
        TowerTest::SetUp();
        NewGame();
    }

    static Node& Show(std::string_view xml) {
        return Templates::Instantiate(Element::Parse(xml), UIManager::Instance()->GetNode());
    }

    static Node& ShowTwoButtons() {
        Node& window = Show(R"(<node w="720" h="1280"><button name="a" w="99" h="99"/>
                               <button name="b" y="100" w="99" h="99"/></node>)");
        HoldFocus& focus = window.AddComponent<HoldFocus>();
        // The list has to be filled before GroupButtons() and Select() work with it.
        focus.buttons = {window.Get<Button>("a"), window.Get<Button>("b")};
        focus.GroupButtons();
        focus.Select(focus.buttons.front());
        return window;
    }
};

TEST_F(WidgetsTest, TheNewestWindowHoldsTheFocusAndThenHandsItBack) {
    Node& lower = ShowTwoButtons();
    Play("key Down");
    Node& upper = ShowTwoButtons();
    // The first Down reaches b and the second stays there, as the focus does not wrap round.
    Play("key Down\nkey Down");
    Focus::Select(nullptr);
    Play("wait 0.1");
    EXPECT_EQ(Focus::Selected().Get(), &upper.Get("b"));
    upper.Destroy();
    Play("wait 0.1");
    // The lower window gets back its own last choice, b, and not its first button.
    EXPECT_EQ(Focus::Selected().Get(), &lower.Get("b"));
}

TEST_F(WidgetsTest, APanelFadesInWhenOpenedAndHidesOnceFadedOut) {
    Node& window = Show(R"(<node><script type="ChangeColorControl" panelBg="Panel"/>
        <node name="Panel" active="false"><script type="AnimaColorA"/></node></node>)");
    Play("wait 0.1");
    window.SendMessage("OnClick_BtnOpenBg");
    Play("wait 0.5");
    // Half visible after 0.5, so a full fade takes about 1. Fading out takes as long even from
    // here: the panel is still active at 0.9 and hidden by 1.1.
    EXPECT_NEAR(window.Get("Panel").Alpha(), 0.5, 0.05);
    window.SendMessage("OnClick_BtnCloseBg");
    Play("wait 0.9");
    EXPECT_TRUE(window.Get("Panel").IsActive());
    Play("wait 0.2");
    EXPECT_FALSE(window.Get("Panel").IsActive());
}

TEST_F(WidgetsTest, TheOpeningTextRollsToItsEndAndThenShowsTheSelector) {
    const Node& selector = Show(R"(<node name="SelectDifficult" active="false"/>)");
    const Node& intro = Show(R"(<node><node name="Mask"/>
        <scroll w="99" h="99"><script type="TestScroll"/><node h="900"/></scroll></node>)");
    Play("wait 0.9");
    EXPECT_FALSE(selector.IsActive());
    Play("wait 0.2");
    EXPECT_TRUE(selector.IsActive());
    EXPECT_FALSE(intro.Get("Mask").IsActive());
}

TEST_F(WidgetsTest, OnlyAClickOnALinkOpensIt) {
    Show(R"(<text w="600" h="60" size="40" text="[link=https://example.org/a]链接[/link]别的字">
            <script type="TextMeshClickText"/></text>)");
    const auto opened = testing::Contains(testing::HasSubstr("https://example.org/a"));
    Log::Recorder log(Log::Level::Info);
    // At size 40 the two link characters cover about 0 to 80 across, so 150 falls on the plain
    // text behind them and 30 on the link.
    Play("tap 150 30");
    EXPECT_THAT(log.Take(), testing::Not(opened));
    Play("tap 30 30");
    EXPECT_THAT(log.Take(), opened);
}

} // namespace
