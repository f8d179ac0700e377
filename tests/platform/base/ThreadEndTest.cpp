/*
 * Checks that a function given twice on one thread runs once, when that thread ends.
 */
#include "platform/base/ThreadEnd.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

int cleanUps = 0;

void CleanUp() {
    ++cleanUps;
}

TEST(ThreadEnd, CallsWhatItIsGivenOnceAsTheThreadEnds) {
    cleanUps = 0;
    int seenBeforeTheEnd = -1;
    std::thread thread([&] {
        ThreadEnd::Call(CleanUp);
        ThreadEnd::Call(CleanUp);
        seenBeforeTheEnd = cleanUps;
    });
    // After the join the thread's writes can be read without a lock.
    thread.join();
    EXPECT_EQ(seenBeforeTheEnd, 0);
    EXPECT_EQ(cleanUps, 1);
}

} // namespace
