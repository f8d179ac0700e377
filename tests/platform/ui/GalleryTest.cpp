/*
 * Opens the gallery screen for each test and works it as a player would, with taps, drags, keys
 * and short scripts, then looks nodes up by path and checks their state. Most callbacks under test
 * add to one counter, so later checks in a test read a running total rather than a fresh count.
 * Time passes through the waits in the scripts and the length of the drags.
 */
#include "support/stage/Gallery.h"
#include "platform/base/Timers.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Desktop.h"
#include "platform/engine/Stage.h"
#include "platform/story/Flowchart.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Controller.h"
#include "platform/ui/Focus.h"
#include "platform/ui/List.h"
#include "platform/ui/LongPressGesture.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SwipeGesture.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Transition.h"
#include "platform/ui/UIPackage.h"
#include "support/stage/StageTest.h"

#include <cstdlib>

namespace {

class GalleryTest : public StageTest {
protected:
    void SetUp() override { OpenGallery(); }

    template <class T = Node>
    static T& Ui(std::string_view path) {
        return Stage::Ui().Get<T>(path);
    }
    static Vec2 Middle(const Node& node) { return node.WorldBounds().Center(); }
    static Node& OpenWindow() { return *UIPackage::CreateObject("Gallery", "Window", Stage::Ui()); }

    // Actions made here share the fixture's counter, so a test that attaches several of them
    // checks the sum of their calls.
    Action Counting() {
        return {Unowned, [this] { ++calls; }};
    }
    int calls = 0;
};

} // namespace

TEST_F(GalleryTest, DrawsOnlyWhenSomethingChanged) {
    EXPECT_TRUE(driver.Host().DrawIfChanged());
    Play("wait 1");
    EXPECT_FALSE(driver.Host().DrawIfChanged());

    Node& hero = *Stage::Find("Hero");
    const Vec2 goal = Camera::Main()->WorldToScreen({5.5F, 1.5F});
    // Read before the tween starts, while the hero is still elsewhere, so that the last comparison
    // shows the hero was really drawn at the goal.
    const Color empty = driver.Host().PixelAt(RoundToInt(goal.x), RoundToInt(goal.y));
    Tween::Move(hero, {5.5F, 1.5F}, 0.3F).OnComplete(Counting());
    Play("wait 0.3");
    EXPECT_EQ(hero.WorldPosition(), (Vec2{5.5F, 1.5F}));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(driver.Host().DrawIfChanged());
    EXPECT_NE(driver.Host().PixelAt(RoundToInt(goal.x), RoundToInt(goal.y)), empty);

    if (const char* path = std::getenv("DEEPWARD_GALLERY_SHOT")) {
        driver.Shot(path);
    }
}

TEST_F(GalleryTest, AClickRisesFromAnInnerButtonButADragScrollsInstead) {
    auto& stock = Ui<List>("Stock");
    stock.ChildAt(0).OnClick().Add(Counting());
    stock.ChildAt(0).Get("Buy").OnClick().Add(Counting());
    const Vec2 buy = Middle(stock.ChildAt(0).Get("Buy"));
    driver.Tap(buy);
    // One tap counts twice: once for the button and once for the cell around it, which the click
    // rises to.
    EXPECT_EQ(calls, 2);

    driver.Drag(buy, buy - Vec2{0, 600}, 0.5);
    Play("wait 0.5");
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(Sees("货物 0"));
    EXPECT_TRUE(Sees("货物 9"));

    Input::PostPointerMove(Middle(stock));
    Input::PostWheel(50);
    Play("until 货物 0");
}

TEST_F(GalleryTest, HiddenCellsTakeNoRoomAndPooledOnesComeBack) {
    auto& stock = Ui<List>("Stock");
    Node& first = stock.ChildAt(0);
    const Vec2 top = first.Position();
    first.SetVisible(false);
    // The second cell moves up to where the first one was.
    EXPECT_EQ(stock.ChildAt(1).Position(), top);

    stock.RemoveChildrenToPool();
    // Compared by address: the pool must hand back the very node it was given. That node went in
    // hidden, so it must also be shown again when it comes out.
    EXPECT_EQ(&stock.AddItemFromPool(), &first);
    EXPECT_TRUE(first.IsShownInHierarchy());
    stock.ResizeToFit();
    // One row and the same margin above and below: a row 100 high that starts at 8 makes a list
    // 116 high.
    EXPECT_EQ(stock.Size().y, first.Size().y + 2 * top.y);
}

TEST_F(GalleryTest, FieldsTakeTypingPasteAndDrags) {
    Desktop::SetClipboard("\n再来一次");
    Play("press Name\ntype 我要重开\nkey Backspace\nkey Paste");
    // Backspace takes the fourth character and leaves three. The paste then loses its line break
    // and its last character, so the field ends with six.
    EXPECT_EQ(Ui<TextInput>("Name").Text(), "我要重再来一");

    auto& amount = Ui<Slider>("Amount");
    amount.onChanged.Add(Counting());
    driver.Tap(Middle(amount));
    EXPECT_EQ(amount.Value(), 5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(TextInput::Active());
    driver.Drag(Middle(amount), {2000, 0}, 0.1);
    EXPECT_EQ(amount.Value(), 10);
}

TEST_F(GalleryTest, APageShowsRetitlesAndPlays) {
    Controller& tab = Controller::Of(Ui("Page"), "tab");
    tab.SetSelectedIndex(1);
    EXPECT_FALSE(Sees("离开"));
    EXPECT_EQ(TextOf("Go"), "继续");
    tab.SetSelectedIndex(0);
    EXPECT_EQ(TextOf("Go"), "出城探险");
    // Going back to the first page starts a fade, so the list is not yet opaque here and is so
    // only after the wait.
    EXPECT_LT(Ui("Stock").Alpha(), 1);
    Play("wait 0.3");
    EXPECT_EQ(Ui("Stock").Alpha(), 1);
}

TEST_F(GalleryTest, GesturesReplaceTheClick) {
    Node& forge = Ui("Forge");
    forge.OnClick().Add(Unowned, [] { ADD_FAILURE() << "clicked"; });
    LongPressGesture::On(forge).onAction.Add(Counting());
    // A drag that ends where it began is a long hold. The action repeats while the finger stays
    // down, six times in 0.52 seconds.
    driver.Drag(Middle(forge), Middle(forge), 0.52);
    EXPECT_EQ(calls, 6);

    SwipeGesture& swipe = SwipeGesture::On(Ui("Page"));
    swipe.onAction.Add(Counting());
    driver.Drag(Middle(forge), Middle(forge) + Vec2{300, 0}, 0.2);
    // The six calls of the hold and one of the swipe. A click from either gesture would have
    // failed the test in the listener above.
    EXPECT_EQ(calls, 7);
    // 300 across in 0.2 seconds is 1500 a second on average, which leaves room for how the speed
    // is measured.
    EXPECT_GT(swipe.velocity.x, 1000);
}

TEST_F(GalleryTest, KeysPressOnlyWhatIsNotCovered) {
    Ui<Button>("Forge").neighbours.right = Ui<Button>("Locked");
    Ui<Button>("Locked").neighbours.right = Ui<Button>("Go");
    Focus::Select(Ui<Button>("Forge"));
    Ui("Go").OnClick().Add(Counting());
    Ui("Back").OnClick().Add(Counting());
    Play("key Right\nkey Return\nkey Escape");
    // One call from Go and one from Back. A single Right must pass over Locked to reach Go; had
    // the focus stopped on Locked, Return would not have counted.
    EXPECT_EQ(calls, 2);

    OpenWindow();
    Play("key Return\nkey Escape");
    // The window now covers both buttons, so neither key adds to the count, and pressing Go by
    // name throws.
    EXPECT_EQ(calls, 2);
    EXPECT_THROW(driver.Press("Go"), std::runtime_error);
}

TEST_F(GalleryTest, AWindowMayCloseItselfInsideItsOwnCallbacks) {
    const std::function<void(Node&, const Action&)> ways[] = {
        [&](Node& window, const Action& close) {
            window.Get("Confirm").OnClick().Add(close);
            // The click goes to Confirm first and would rise to the window next. By then the
            // window is destroyed, so this listener, which it owns, must stay silent.
            window.OnClick().Add(&window, [] { ADD_FAILURE() << "heard after its end"; });
            Play("press 确定");
        },
        [](Node&, const Action& close) { Timers::Add(0.1F, Timers::FOREVER, close); },
        [](Node& window, const Action& close) { Transition::Of(window, "showAni").Play(close); },
        [](Node& window, const Action& close) { Tween::Fade(window, 0, 0.1F).OnComplete(close); },
    };
    for (const auto& closeBy : ways) {
        calls = 0;
        Node& window = OpenWindow();
        // Held as a handle so that it can be asked, after the window is destroyed, whether the
        // label is gone too.
        const Handle<Label> line = window.Get<Label>("line");
        closeBy(window, {&window, [&] {
                             window.Destroy();
                             window.Destroy();
                             // Destroying twice must do no harm, and the window's name must still
                             // be readable until the callback returns. A failed check adds 100 and
                             // so cannot pass for one call.
                             calls += window.Name() == "Window" && !line ? 1 : 100;
                         }});
        Play("wait 1");
        // The timer repeats every 0.1 seconds without end, so a count of one after a whole second
        // shows that it stopped with its owner.
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(GalleryTest, AStoryTalksAndAsks) {
    Play(R"(press 交谈
            until 此门之后便是深渊
            press Next
            press 再等等
            until 随你
            press Next)");
    EXPECT_EQ(Stage::Find("Story")->GetComponent<Flowchart>()->GetIntegerVariable("Answer"), 2);
    EXPECT_FALSE(Sees("随你"));
}
