/*
 * Checks a loop that spreads numbered parts over threads: each part runs once, and what a part
 * throws reaches the caller.
 */
#include "platform/base/Parallel.h"

#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

TEST(ParallelTest, RunsEachPartOnceWhateverTheThreads) {
    // Covers no threads at all, one, and more threads (64) than there are parts (37).
    for (const int threads : {0, 1, 4, 64}) {
        SCOPED_TRACE(threads);
        std::vector<std::atomic<int>> runs(37);
        Parallel::ForEach(runs.size(), threads, [&](std::size_t part) { ++runs[part]; });
        for (const std::atomic<int>& run : runs) {
            EXPECT_EQ(run, 1);
        }
    }
}

TEST(ParallelTest, WhatAPartThrowsComesBackOnceTheOthersAreDone) {
    std::atomic<int> running = 0;
    const auto work = [&](std::size_t part) {
        ++running;
        // The throw skips the decrement below, so part 3 leaves a count of 1; a part still running
        // at the check would make it 2.
        if (part == 3) {
            throw std::runtime_error("part 3");
        }
        --running;
    };
    EXPECT_THROW(Parallel::ForEach(100, 4, work), std::runtime_error);
    // Every other part begun has finished: only the one that threw is left counted.
    EXPECT_EQ(running.load(), 1);
}

} // namespace
