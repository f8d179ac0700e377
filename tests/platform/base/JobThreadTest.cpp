/*
 * Checks a queue whose jobs are run by one background thread: order, the waits for chosen jobs,
 * and the hook that runs when jobs stop coming. Each test builds a queue of its own and shares no
 * state with the others. The callbacks capture locals by reference, so those locals are declared
 * before the queue and outlive its thread.
 */
#include "platform/base/JobThread.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

TEST(JobThreadTest, RunsEveryJobInOrderOnOneOtherThreadBeforeItEnds) {
    std::vector<int> done;
    std::vector<std::thread::id> threads;
    {
        // The plain vectors need no lock, as they are read only after the inner scope has
        // destroyed the queue and so ended its thread.
        JobThread<int> jobs([&](int& job) {
            done.push_back(job);
            threads.push_back(std::this_thread::get_id());
        });
        for (int job = 0; job < 50; ++job) {
            jobs.Add(job);
        }
    }
    ASSERT_EQ(done.size(), 50U);
    for (int job = 0; job < 50; ++job) {
        EXPECT_EQ(done[static_cast<std::size_t>(job)], job);
        EXPECT_EQ(threads[static_cast<std::size_t>(job)], threads.front());
    }
    EXPECT_NE(threads.front(), std::this_thread::get_id());
}

TEST(JobThreadTest, AWaiterWaitsForTheJobUnderWayToEnd) {
    std::atomic<bool> started = false;
    std::atomic<bool> open = false;
    std::atomic<bool> ended = false;
    JobThread<int> jobs([&](int&) {
        started = true;
        while (!open) {
            std::this_thread::yield();
        }
        ended = true;
    });
    jobs.Add(7);
    // Waits until the job has really begun, so that the waits below meet a running job and not a
    // queued one.
    while (!started) {
        std::this_thread::yield();
    }
    // The job is under way and held: a waiter for another job does not wait for it.
    jobs.WaitWhileAny([](int job) { return job == 8; });
    EXPECT_FALSE(ended);
    // Must come before the wait for job 7, which would otherwise never return: the job spins until
    // this is set.
    open = true;
    jobs.WaitWhileAny([](int job) { return job == 7; });
    EXPECT_TRUE(ended);
}

TEST(JobThreadTest, TheQuietHookRunsOnceAfterTheJobsStopComing) {
    std::atomic<int> quiets = 0;
    JobThread<int> jobs([](int&) {}, std::chrono::milliseconds(1), [&] { ++quiets; });
    const auto awaitQuiets = [&](int count) {
        // Gives up after 10,000 sleeps of a millisecond, so a hook that never runs fails the check
        // instead of hanging the test.
        for (int spins = 0; quiets < count && spins < 10'000; ++spins) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return quiets.load();
    };
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(quiets, 0) << "a thread that has had no job is already quiet";
    jobs.Add(1);
    jobs.Add(2);
    EXPECT_EQ(awaitQuiets(1), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(quiets, 1) << "nothing came since: no new quiet";
    jobs.Add(3);
    EXPECT_EQ(awaitQuiets(2), 2);
}

} // namespace
