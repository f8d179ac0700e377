/*
 * Checks how the window manager tracks its views: ids, the pop-up count, layers and cleanup. Two
 * helper views misbehave in Awake, one by opening another window and one by throwing. The last
 * test uses a local server to check that picture loaders ignore outdated downloads.
 */
#include "core/EventManager.h"
#include "loopback/LoopbackServer.h"
#include "platform/base/Timers.h"
#include "platform/engine/Stage.h"
#include "platform/package/Assets.h"
#include "ui/MyGLoader.h"
#include "ui/UIHelp.h"
#include "ui/UILoading.h"
#include "ui/WindowTest.h"

namespace Deepward {
namespace {

using Windows = WindowTest;

struct OpensAnother : UIHelp {
    void Awake(Handle<Node> go) override {
        UIHelp::Awake(go);
        // Opens a second window while the manager is still busy opening this one.
        UIManager::Instance().Loading();
    }
};

struct FailsToWake : UIHelp {
    void Awake(Handle<Node> go) override {
        UIHelp::Awake(go);
        // Thrown after the base class has done its work, so there is a half-opened view to take
        // back.
        throw std::runtime_error("no such row");
    }
};

TEST_F(Windows, APopUpOpenedInsideAnothersAwakeHasAnIdOfItsOwn) {
    auto& outer = windows.PopupView<OpensAnother>();
    EXPECT_EQ(windows.GetIdByType<UIHelp>(), 1);
    EXPECT_EQ(windows.GetIdByType<UILoading>(), 2);
    EXPECT_EQ(windows.popViewCount, 2);

    outer.RemoveSelf();
    // The second removal must change nothing; otherwise the count would drop to 0 or the loading
    // window would close.
    outer.RemoveSelf();
    EXPECT_TRUE(IsOpen<UILoading>());
    EXPECT_EQ(windows.popViewCount, 1);
    // GetView makes a new view with a fresh id, not the freed 1. It does not count as a pop-up, so
    // removing it leaves the count at 1.
    EXPECT_EQ(windows.GetView<UIHelp>().instanceId, 3);
    windows.RemoveByType<UIHelp>();
    EXPECT_EQ(windows.popViewCount, 1);
}

TEST_F(Windows, AnUnregisteredBindingCannotCloseTheViewWithIdZero) {
    // The tip view owns id 0, so a view that was never registered must not be mistaken for it when
    // it removes itself.
    ASSERT_EQ(windows.GetIdByType<UITip>(), 0);
    windows.PopupView<UIHelp>().helpCom->RemoveSelf();
    windows.CreateUI<UILoading>().RemoveSelf();
    EXPECT_TRUE(IsOpen<UITip>());
}

TEST_F(Windows, AViewThatFailsToWakeDoesNotCoverTheScreen) {
    EXPECT_THROW(windows.PopupView<FailsToWake>(), std::runtime_error);
    EXPECT_EQ(windows.GetLayer(LayerEnum::Window).ChildCount(), 0);
    EXPECT_EQ(windows.popViewCount, 0);
}

TEST_F(Windows, ClosingDropsTheListenersAndTimersOfAView) {
    auto& help = windows.PopupView<UIHelp>();
    // The action is tied to the view as its owner, and that link lets closing the view drop both
    // registrations.
    const Action listener(&help, Note('x'));
    EventManager::Instance().AddEventListener(EventEnum::OnCoinChange, listener);
    Timers::AddUpdate(listener);
    windows.Dispose();
    driver.RunFrames(2);
    EXPECT_EQ(calls, "");
    EXPECT_EQ(EventManager::Instance().ListenerCount(EventEnum::OnCoinChange), 0);
    EXPECT_EQ(Stage::Ui().ChildCount(), 0);
}

TEST_F(Windows, LoadingIndicatorsStackAndIgnoreTheirTimeOut) {
    windows.Loading(1);
    windows.Loading(1);
    // Closes one of the two indicators. The other outlasts its time of 1 during the wait of 2, so
    // exactly one removal succeeds.
    windows.closeLoading();
    Play("wait 2");
    EXPECT_TRUE(windows.TryRemoveByType<UILoading>());
    EXPECT_FALSE(windows.TryRemoveByType<UILoading>());
}

TEST_F(Windows, ALateDownloadDoesNotReplaceThePictureOfANewerAddress) {
    LoopbackServer cdn;
    const std::string picture = Assets::Read("main/UI/Icon/default.png");
    cdn.Routes().Get("/x.png", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(picture, "image/png");
    });
    auto& patient = Stage::Ui().Add<MyGLoader>();
    auto& changed = Stage::Ui().Add<MyGLoader>();
    auto& gone = Stage::Ui().Add<MyGLoader>();
    for (MyGLoader* loader : {&patient, &changed, &gone}) {
        loader->SetUrl(cdn.Url("/x.png"));
    }
    // Both changes happen while the downloads are pending: one loader has a newer address and one
    // no longer exists when the answer arrives.
    changed.SetUrl("UI/Icon/item_coin");
    gone.Destroy();
    driver.RunFrames(2);
    EXPECT_EQ(patient.GetSprite().Bytes(), picture);
    EXPECT_EQ(changed.GetSprite().Name(), "item_coin");
}

} // namespace
} // namespace Deepward
