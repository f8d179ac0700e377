/*
 * Tests what workers produce and how energy recovers, while the player is in the city, on an
 * expedition or away from the game. Wait lets the timers run, whereas Skip moves the clock on at
 * once, and the difference between them is what most timing cases rest on. Time away becomes an
 * offer that has to be accepted before anything reaches the store. Expected amounts are worked out
 * from the configured balances and round length.
 */
#include "city/OutsideManager.h"
#include "city/ProduceManager.h"
#include "city/StoreManager.h"
#include "city/WorkerManager.h"
#include "config/BuildingIds.h"
#include "config/DBManager.h"
#include "config/ItemIds.h"
#include "config/WorkerDBManager.h"
#include "core/save/SaveManager.h"
#include "platform/base/Clock.h"
#include "support/TimerFrames.h"
#include "support/rules/RulesTest.h"
#include "world/MapManager.h"

namespace Deepward {

namespace {

constexpr int FARMER = 1;
constexpr int LUMBERJACK = 2;
constexpr int BAKER = 10;
constexpr int WOOD = 30002;
constexpr int WHEAT = 30004;
constexpr int HOUR = 3600;

class ProductionTest : public RulesTest {
protected:
    void SetUp() override {
        Build(BuildingIds::WORKER_ALLOCATION);
        // Accepts the offer that is open at the start, since rounds are not paid while an offer
        // waits.
        produce.ActualGetOfflineProduce(produce.FixedOfflineProduce());
    }

    // The amount per worker and round, negative for an item that the job uses up.
    static int Balance(int job, int itemId) { return DB().WorkerDB->GetProduce(job).at(itemId); }
    /// The rounds that one lumberjack has been paid for.
    int RoundsPaid() const { return store.GetItem(WOOD) / Balance(LUMBERJACK, WOOD); }

    StoreManager& store = StoreManager::Instance();
    WorkerManager& workers = WorkerManager::Instance();
    ProduceManager& produce = ProduceManager::Instance();
    const int round = produce.ProduceInterval();
    const int capHours = OutsideManager::Instance().GetOpenMax(OutsideType::Offline);
};

TEST_F(ProductionTest, AJobIsLimitedByTheStockAndByWhatEarlierJobsMade) {
    ASSERT_TRUE(workers.TryAdd(BAKER, 2));
    EXPECT_EQ(workers.GetTotalProduce(10, false), (ItemDic{{ItemIds::FOOD, 0}, {WHEAT, 0}}));

    ASSERT_TRUE(workers.TryAdd(FARMER, 1));
    store.Add(WHEAT, 4);
    // The farmer's wheat counts before the bakers draw on it. If a farmer made 1 and a shift used
    // 5, there would be 4 + 10 = 14 wheat, enough for 2 shifts with 4 left over.
    const int wheat = 4 + 10 * Balance(FARMER, WHEAT);
    const int wheatPerShift = -Balance(BAKER, WHEAT);
    workers.GetTotalProduce(10, true);
    EXPECT_EQ(store.GetItem(WHEAT), wheat % wheatPerShift);
    EXPECT_EQ(store.GetItem(ItemIds::FOOD), wheat / wheatPerShift * Balance(BAKER, ItemIds::FOOD));
    // This is the nominal rate of one round, so it can be negative and ignores the stock.
    EXPECT_EQ(workers.GetProduce(WHEAT), Balance(FARMER, WHEAT) - 2 * wheatPerShift);
}

TEST_F(ProductionTest, PlansAreKeptAndAShrunkenCityLosesItsLastJobsFirst) {
    const int total = workers.TotalWorker();
    EXPECT_FALSE(workers.TryAdd(FARMER, total + 1));
    workers.TryAdd(FARMER, total - 1);
    workers.TryAdd(BAKER, 1);
    const ItemDic assignment = workers.Workers();
    workers.SwitchPlan(1);
    EXPECT_EQ(workers.RestWorker(), total);
    Restart();
    workers.SwitchPlan(0);
    EXPECT_EQ(workers.Workers(), assignment);

    // Writes to the record directly, because TryAdd refuses more workers than there are. With 10
    // workers the record would hold 11 farmers and 1 baker: the baker goes first, then one farmer.
    Saved().workers[FARMER] += 2;
    Restart();
    EXPECT_EQ(workers.GetWorker(BAKER), 0);
    EXPECT_EQ(workers.GetWorker(FARMER), total);
}

TEST_F(ProductionTest, StartsWithTheFirstAssignmentAndPaysEachRound) {
    Heard<> starts(EventEnum::OnProduceStart);
    Wait(round + 2);
    EXPECT_FALSE(produce.ProduceOnProgress());
    workers.TryAdd(LUMBERJACK, 1);
    workers.TryAdd(FARMER, 1);
    EXPECT_EQ(starts.Count(), 1);
    Wait(round - 1);
    EXPECT_EQ(RoundsPaid(), 0);
    // Together with the wait before, 3 * round + 4 seconds have passed, which makes three full
    // rounds.
    Wait(2 * round + 5);
    EXPECT_EQ(RoundsPaid(), 3);
}

TEST_F(ProductionTest, AnExpeditionIsPaidOnceAndOnlyUpToTheCap) {
    workers.TryAdd(LUMBERJACK, 1);
    const auto travel = [&](int seconds) {
        SetOut({}, {});
        Skip(seconds);
        Wait(1);
        MapManager::Instance().AccessCity(true, true, BackCityReasonEnum::Move);
    };
    travel(10 * round + 4);
    EXPECT_EQ(RoundsPaid(), 10);
    // The trip left 4 seconds over and its own Wait added 1, so 5 + round - 3 seconds complete the
    // eleventh round.
    Wait(round - 3);
    EXPECT_EQ(RoundsPaid(), 11) << "the part of a round left over still counts";

    travel(100 * HOUR);
    Wait(round + 1);
    EXPECT_EQ(RoundsPaid(), 11 + capHours * HOUR / round + 1);
}

TEST_F(ProductionTest, TheTimeAwayIsOfferedThenPaidOnce) {
    workers.TryAdd(LUMBERJACK, 1);
    const int perCap = capHours * HOUR / round * Balance(LUMBERJACK, WOOD);
    Restart(179);
    EXPECT_TRUE(produce.FixedOfflineProduce().empty());

    Restart(100 * HOUR);
    Wait(round + 2);
    EXPECT_EQ(produce.GetOverflowOfflineProduce(1).at(WOOD), 2 * perCap);
    const ItemDic offer = produce.FixedOfflineProduce();
    EXPECT_EQ(store.GetItem(WOOD), 0);
    produce.ActualGetOfflineProduce(offer);
    // One second short of a round, so that nothing but the accepted offer can have paid. The
    // restart must not offer the same time again.
    Wait(round - 1);
    Restart();
    produce.ActualGetOfflineProduce(produce.FixedOfflineProduce());
    EXPECT_EQ(store.GetItem(WOOD), perCap);
}

TEST_F(ProductionTest, ALateRoundDropsItsSpareSeconds) {
    workers.TryAdd(LUMBERJACK, 1);
    Skip(round / 2.0);
    Wait(round + 1);
    ASSERT_EQ(RoundsPaid(), 1);
    Wait(round - 3);
    // The skipped half round moved the clock but not the timers. After 2 * round - 2 seconds of
    // waiting the countdown is already negative, yet the second payment comes with the timer,
    // within the next 4 seconds.
    EXPECT_LT(produce.ProduceCoolDown(), 0);
    EXPECT_EQ(RoundsPaid(), 1);
    Wait(4);
    EXPECT_EQ(RoundsPaid(), 2);
}

TEST_F(ProductionTest, AnOfferIsPaidEvenIfItsInputsAreGoneSince) {
    workers.TryAdd(BAKER, 1);
    store.Add(WHEAT, -Balance(BAKER, WHEAT));
    Restart(HOUR);
    const ItemDic offer = produce.FixedOfflineProduce();
    store.Sub(WHEAT, 1);

    // The offer holds fixed amounts, so the bread is paid in full, and the missing wheat leaves
    // the stock at 0 instead of -1.
    produce.ActualGetOfflineProduce(offer);
    EXPECT_EQ(store.GetItem(ItemIds::FOOD), Balance(BAKER, ItemIds::FOOD));
    EXPECT_EQ(store.GetItem(WHEAT), 0);
}

TEST_F(ProductionTest, GatheringAndSacrificeWaitForTheirCooldowns) {
    produce.GetGather();
    produce.GetImmulate();
    const ItemDic firstTaps = store.Items();
    const int coins = OutsideManager::Instance().GetImmulateCoin();
    EXPECT_EQ(store.GetItem(ItemIds::COIN), coins);
    produce.GetImmulate();
    // Gathering is still refused after 14 seconds and works again after 16.
    Wait(14);
    produce.GetGather();
    EXPECT_EQ(store.Items(), firstTaps);
    Wait(2);
    produce.GetGather();
    produce.GetImmulate();
    EXPECT_GT(store.GetItem(WOOD), firstTaps.at(WOOD));
    EXPECT_EQ(store.GetItem(ItemIds::COIN), 2 * coins);
}

class EnergyTest : public RulesTest {
protected:
    void SetUp() override {
        Build(BuildingIds::SEARCH);
        ASSERT_TRUE(produce.TrySubEnergy(10));
        ASSERT_EQ(produce.EnergyNum(), 170);
    }

    ProduceManager& produce = ProduceManager::Instance();
};

TEST_F(EnergyTest, RecoversByTheServerClockUpToTheLimit) {
    EXPECT_FALSE(produce.TrySubEnergy(171));
    Skip(1000);
    Wait(1);
    // One energy takes 360 seconds: 1001 seconds give 2 and leave 281, so 79 remain until the
    // next. The 721 seconds that follow bring this to 1002, which gives 2 more.
    EXPECT_EQ(produce.EnergyNum(), 172);
    EXPECT_NEAR(produce.EnergyRecoverCountdown(), 79, 0.1);
    Restart(2 * 360);
    Wait(1);
    EXPECT_EQ(produce.EnergyNum(), 174);
    Restart(100 * HOUR);
    EXPECT_EQ(produce.EnergyNum(), 180);
}

TEST_F(EnergyTest, ACreditDropsItsSpareSecondsUnlessTheGameIsResumed) {
    Skip(1000);
    Wait(90);
    // By the clock 1090 seconds are enough for 3 energy, but the timer has credited 2 and let the
    // 281 spare seconds go. Resuming recounts from the clock and adds the third, and resuming
    // again must not add a fourth.
    EXPECT_EQ(produce.EnergyNum(), 172);
    ASSERT_LT(produce.EnergyRecoverCountdown(), 0);

    for (int resume = 0; resume < 2; ++resume) {
        EventManager::Instance().TriggerEvent(EventEnum::NewOnGamePause, false, 0.0F);
        EXPECT_EQ(produce.EnergyNum(), 173);
    }
}

TEST_F(EnergyTest, TheRecoveryStartsByTheDeviceClock) {
    // Fills the energy up to 180, so that the recovery starts anew with the spending below. Were
    // its start dated an hour back, 3600 / 360 = 10 energy would return at once.
    produce.AddEenergy(10, false, 0);
    Clock::Advance(HOUR); // Not yet confirmed by the server.
    produce.TrySubEnergy(10);
    Wait(2);
    EXPECT_EQ(produce.EnergyNum(), 170);
}

TEST_F(EnergyTest, AGiftMayExceedTheLimitAndStopsTheRecovery) {
    produce.AddEenergy(30, false, 0);
    produce.TrySubEnergy(20);
    Skip(HOUR);
    // 170 + 30 - 20 is exactly the limit, where no recovery runs, so the hour before this call
    // earns nothing.
    produce.TrySubEnergy(1);
    Wait(1);
    EXPECT_EQ(produce.EnergyNum(), 179);
}

TEST_F(EnergyTest, TheTimeAwayIsCreditedWhenTheServerAnswersLate) {
    SaveManager::Instance().Save(SaveManager::AUTO_SAVE_NAME);
    Stop();
    Skip(5 * 360);
    ForgetServerTime();
    Start();
    RunTimers(0.5);
    EXPECT_EQ(produce.EnergyNum(), 170);
    Wait(2);
    // The 5 * 360 seconds away are credited once the server time is known, not at the start.
    EXPECT_EQ(produce.EnergyNum(), 175);
}

TEST_F(EnergyTest, TheRecoveryDoesNotOutliveItsSave) {
    Stop();
    SaveManager::Instance().SaveWhenTutorialFinished();
    Start();
    Wait(1);
    // A recovery still running from the earlier save would show its energy here.
    EXPECT_EQ(produce.EnergyNum(), 0);
}

} // namespace

} // namespace Deepward
