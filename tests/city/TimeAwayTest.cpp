/*
 * Checks what the city pays for time spent away, whether the game was paused or closed. Wood
 * serves as the meter: one woodcutter makes a fixed amount per round, so the stock divided by that
 * amount gives the rounds paid. Pauses go through driver.Away, closed games through ComeBackAfter,
 * and both are held against the same cap.
 */
#include "CityWindowTest.h"
#include "city/OutsideManager.h"
#include "city/ProduceManager.h"
#include "city/WorkerManager.h"
#include "city/windows/UIOfflineProduce.h"
#include "platform/base/Clock.h"
#include "ui/UIManager.h"

namespace Deepward {
namespace {

constexpr int HOUR = 3600;

/// A city with one woodcutter, whose wood counts the rounds that have been paid.
class TimeAway : public CityWindowTest {
protected:
    void SetUp() override {
        CityWindowTest::SetUp();
        Build({BuildingIds::WORKER_ALLOCATION});
        Play("press allocateBtn\npress 伐木工/addBtn\npress closeBtn\nwait 2");
        interval = ProduceManager::Instance().ProduceInterval();
        cap = OutsideManager::Instance().GetOpenMax(OutsideType::Offline) * HOUR;
    }

    static int PaidRounds() { return Held(WOOD) / WorkerManager::Instance().GetProduce(WOOD); }

    void ComeBackAfter(int seconds) {
        // The game is closed before the clock moves, so the time passes with no game running and
        // is settled at the restart.
        Close();
        Clock::Advance(seconds);
        RestartMainGame();
    }

    int interval = 0;
    int cap = 0;
};

TEST_F(TimeAway, APauseIsPaidOnceAndTheRoundsGoOn) {
    // Twelve intervals pass in all, but 11 rounds are paid: the halves on either side of the
    // return do not add up to a round.
    driver.Away(10.5 * interval);
    driver.Wait(1.5 * interval);
    EXPECT_EQ(PaidRounds(), 11);
    driver.Wait(interval);
    EXPECT_EQ(PaidRounds(), 12);
}

TEST_F(TimeAway, ALongPauseIsPaidUpToTheSameCapAsAClosedGame) {
    driver.Away(3 * cap);
    driver.Wait(2 * interval);
    EXPECT_EQ(PaidRounds(), cap / interval + 1);
    EXPECT_FALSE(Shows("offlineCom"));
    driver.Wait(interval);
    EXPECT_EQ(PaidRounds(), cap / interval + 2);
}

TEST_F(TimeAway, TheYieldWaitsForItsWindowAndIsPaidOnce) {
    ComeBackAfter(HOUR);
    Play("until 离线时间 1 小时");
    EXPECT_FALSE(Shows("offlineCom/negBtn"));
    // While the window is open neither a pause nor waiting pays anything. Closing it pays the hour
    // alone, without the time spent in front of it.
    driver.Away(interval);
    driver.Wait(2 * interval);
    EXPECT_EQ(PaidRounds(), 0);

    Play("press closeBtn\nwait 2");
    EXPECT_EQ(PaidRounds(), HOUR / interval);
    ComeBackAfter(1);
    EXPECT_FALSE(Shows("offlineCom"));
    EXPECT_EQ(PaidRounds(), HOUR / interval);
}

TEST_F(TimeAway, AVideoDoublesTheHoursThatCount) {
    ComeBackAfter(3 * cap);
    Play("until 的限时补偿\npress offlineCom/posBtn\nwait 2");
    EXPECT_EQ(PaidRounds(), cap / interval);

    // The wood of the first return is still there. One cap from then and two caps for the video
    // make three.
    ComeBackAfter(3 * cap);
    Play("wait 3\npress offlineCom/negBtn\nwait 5");
    EXPECT_FALSE(Shows("offlineCom"));
    EXPECT_EQ(PaidRounds(), 3 * cap / interval);
}

TEST_F(TimeAway, AVideoLeftEarlyCountsToo) {
    ComeBackAfter(3 * cap);
    Play("wait 3");
    UIManager::Instance().TryGetView<UIOfflineProduce>()->ApplyToGetAd();
    Play("press skipButton\nwait 1");
    EXPECT_EQ(PaidRounds(), 2 * cap / interval);
}

TEST_F(TimeAway, TheTimeShownIsTheDevicesAndTheYieldTheServers) {
    // The clock is moved with the game open. The window counts these 7260 seconds as 2 hours and 1
    // minute, while the yield stays empty.
    Clock::Advance(2 * HOUR + 60);
    const ItemDic yield = ProduceManager::Instance().FixedOfflineProduce();
    UIManager::Instance().PopupView<UIOfflineProduce>().ShowOfflineProduce(yield);
    EXPECT_TRUE(yield.empty());
    EXPECT_EQ(TextOf("timeText"), "离线时间 2 小时 1 分钟");
}

TEST_F(TimeAway, EnergyIsCreditedOnceForPausesAndRestarts) {
    Build({BuildingIds::SEARCH});
    // From 180 the energy drops to 80. An hour restores 10, first as a pause and then as a
    // restart; one more second adds nothing.
    ProduceManager::Instance().TrySubEnergy(100);
    Play("wait 2\naway 3600\nwait 3");
    EXPECT_EQ(Held(ItemIds::ENERGY), 90);
    ComeBackAfter(HOUR);
    Play("wait 3");
    EXPECT_EQ(Held(ItemIds::ENERGY), 100);
    ComeBackAfter(1);
    Play("wait 3");
    EXPECT_EQ(Held(ItemIds::ENERGY), 100);
}

} // namespace
} // namespace Deepward
