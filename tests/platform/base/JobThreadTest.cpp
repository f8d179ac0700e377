#include "platform/base/JobThread.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

TEST(JobThreadTest, RunsEveryJobInOrderOnOneOtherThreadBeforeItEnds) {
    std::vector<int> done;
    std::vector<std::thread::id> threads;
    {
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
    while (!started) {
        std::this_thread::yield();
    }
    // The job is under way and held: a waiter for another job does not wait for it.
    jobs.WaitWhileAny([](int job) { return job == 8; });
    EXPECT_FALSE(ended);
    open = true;
    jobs.WaitWhileAny([](int job) { return job == 7; });
    EXPECT_TRUE(ended);
}

} // namespace
