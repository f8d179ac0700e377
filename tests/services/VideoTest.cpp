/*
 * Drives the advertising manager through videos played on the screen and collects each answer to
 * the caller in one list. The tests compare that list, the player's gems and the recorded log
 * lines, with scripted waits and presses moving the game along between the steps.
 */
#include "MenuTest.h"
#include "platform/base/Log.h"
#include "platform/kits/AdNetwork.h"
#include "services/AdSDKManager.h"
#include "services/SelfSDK.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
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

    // The second claim repeats the same order id, so the gems must stay at one offer and not reach
    // two.
    for (int claim = 0; claim < 2; ++claim) {
        Runekeep::SelfSDK::Instance().StoreADFreeGEMGet(offer, Ads().lastOrderId, nullptr);
        Play("wait 0.1");
        EXPECT_EQ(Data().GEM, offer);
    }
}

TEST_F(VideoTest, SkippedVideoTellsItsWindowUnlessThatHasClosed) {
    Play("wait 1");
    Log::Recorder log(Log::Level::Info);
    Show();
    Play("press skipButton\nwait 1");
    EXPECT_THAT(outcomes, ElementsAre(false));
    const std::vector<std::string> lines = log.Take();
    EXPECT_THAT(lines, Contains(HasSubstr("[ReportAd] Finish: ")));
    EXPECT_THAT(lines, Contains(HasSubstr("[Stat] OnPay: " + Ads().lastOrderId +
                                          ", currency: 0, currencyType: CNY")));
    {
        // This window is gone before the video is skipped, so the list keeps only the earlier
        // answer.
        const Object window;
        Show(&window);
    }
    Play("press skipButton\nwait 1");
    EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(VideoTest, ImpatientPlayerIsAskedToWait) {
    // No frame runs between these presses; both notices are then awaited in this order.
    for (int press = 0; press < 12; ++press) {
        Show();
    }
    Play("until 广告加载中，请过3秒再试\nuntil 广告加载太频繁，请等30秒后再试");
    EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(VideoTest, PlacementFromTheServiceIsRemembered) {
    Configure(R"({"toponVideoId": "anotherplace01"})");
    // A configuration without the key must leave the earlier placement in force.
    Configure("{}");
    EXPECT_EQ(Ads().AD_VIDEO, "anotherplace01");
}

TEST_F(VideoTest, LoadThatNamesNoNetworkIsValuedByItsBestFill) {
    Play("wait 1");
    Log::Recorder log(Log::Level::Info);
    AdNetwork& network = AdNetwork::Instance();
    // The price of 0.5 is logged as 500 in CNY for network 77. The second source gives only a
    // publisher_revenue, 20 in EUR, and is not chosen.
    network.onSourceFilled({.adsource_price = 0.5, .network_firm_id = 77});
    network.onSourceFilled({.publisher_revenue = 20, .currency = "EUR", .network_firm_id = 78});
    network.onLoaded("a placement without a status");
    EXPECT_THAT(log.Take(),
                Contains(HasSubstr("revenue: 500, currencyType: CNY, networkName: 77")));
}

} // namespace
