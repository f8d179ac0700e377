#include "MenuTest.h"
#include "services/AdSDKManager.h"
#include "services/SelfSDK.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class VideoTest : public MenuTest {
protected:
    static AdSDKManager& Ads() { return AdSDKManager::Instance(); }

    void Show(const Object* window = Unowned) {
        Ads().Show(Ads().AD_VIDEO, {window, [this](bool watched) { outcomes.push_back(watched); }},
                   "princessGEM");
    }

    std::vector<bool> outcomes;
};

TEST_F(VideoTest, WatchedVideoPaysItsFreeGemsOnce) {
    Play("wait 1");
    LogIn();
    ASSERT_TRUE(Data().princessGEMstatus);
    const int offer = Data().princessGEMnum;
    Show();
    Play("wait 3.1");
    EXPECT_THAT(outcomes, ElementsAre(true));

    for (int claim = 0; claim < 2; ++claim) {
        Runekeep::SelfSDK::Instance().StoreADFreeGEMGet(offer, Ads().lastOrderId, nullptr);
        Play("wait 0.1");
        EXPECT_EQ(Data().GEM, offer);
    }
}

TEST_F(VideoTest, SkippedVideoTellsItsWindowUnlessThatHasClosed) {
    Play("wait 1");
    Show();
    Play("press skipButton\nwait 1");
    EXPECT_THAT(outcomes, ElementsAre(false));
    {
        const Object window;
        Show(&window);
    }
    Play("press skipButton\nwait 1");
    EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(VideoTest, ImpatientPlayerIsAskedToWait) {
    for (int press = 0; press < 12; ++press) {
        Show();
    }
    Play("until 广告加载中，请过3秒再试\nuntil 广告加载太频繁，请等30秒后再试");
    EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(VideoTest, PlacementFromTheServiceIsRemembered) {
    Configure(R"({"toponVideoId": "anotherplace01"})");
    Configure("{}");
    EXPECT_EQ(Ads().AD_VIDEO, "anotherplace01");
}

} // namespace
