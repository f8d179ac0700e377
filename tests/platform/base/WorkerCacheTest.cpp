#include "platform/base/WorkerCache.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gmock/gmock.h>
#include <latch>
#include <mutex>
#include <set>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <thread>

namespace {

using Strings = WorkerCache<std::string, std::string>;

constexpr std::chrono::seconds STUCK{10};

/// Values whose size is their length, spared while listed.
struct Cache {
    explicit Cache(std::size_t budget, int workers = 0,
                   Strings::Overflow overflow = Strings::Overflow::Refused)
        : strings(budget, workers,
                  {.bytes = [](const std::string& value) { return value.size(); },
                   .copy = [](const std::string& value) { return value; },
                   .spare = [this](const std::string& value) { return spared.contains(value); }},
                  overflow) {}

    std::string Get(const std::string& key) {
        return strings.Get(key, [&] {
            ++madeNow;
            return key;
        });
    }

    std::set<std::string> spared;
    int madeNow = 0;
    Strings strings;
};

TEST(WorkerCache, TheLongestUnusedGoFirstButNotWhatIsSparedOrPinned) {
    Cache cache(3);
    for (const char* key : {"a", "b", "c", "a"}) {
        cache.Get(key);
    }
    EXPECT_EQ(cache.madeNow, 3);
    EXPECT_EQ(cache.strings.Bytes(), 3U);

    // From the longest unused: b is spared, c pinned, so a goes although it was used last.
    cache.spared.insert("b");
    cache.strings.Pin("c");
    cache.Get("d");
    EXPECT_FALSE(cache.strings.Holds("a"));
    for (const char* key : {"b", "c", "d"}) {
        EXPECT_TRUE(cache.strings.Holds(key)) << key;
    }

    // Nothing may go: refused, the value is handed out but not kept.
    cache.spared.insert("d");
    EXPECT_EQ(cache.Get("e"), "e");
    EXPECT_FALSE(cache.strings.Holds("e"));
    EXPECT_EQ(cache.strings.Bytes(), 3U);

    cache.strings.UnpinAll();
    cache.Get("e");
    EXPECT_FALSE(cache.strings.Holds("c"));
    EXPECT_TRUE(cache.strings.Holds("e"));
    EXPECT_EQ(cache.strings.Bytes(), 3U);
}

TEST(WorkerCache, AReservedValueStaysHoweverLongUnusedUntilAskedForOrReleased) {
    Cache cache(2);
    cache.Get("a");
    cache.Get("b");
    cache.strings.Reserve("a");
    cache.Get("c");
    EXPECT_TRUE(cache.strings.Holds("a"));
    EXPECT_FALSE(cache.strings.Holds("b"));

    cache.strings.Release("a");
    cache.Get("d");
    EXPECT_FALSE(cache.strings.Holds("a"));

    // Asked for, it counts as any other again.
    cache.strings.Reserve("c");
    cache.Get("c");
    cache.Get("e");
    cache.Get("f");
    EXPECT_FALSE(cache.strings.Holds("c"));
}

TEST(WorkerCache, AValueFoundNoRoomForIsKeptWhenOverflowIsAllowedAndTheBudgetHeldLater) {
    Cache cache(4, 0, Strings::Overflow::Kept);
    cache.Get("ab");
    cache.Get("cd");
    cache.spared.insert("ab");
    cache.Get("efghij");
    EXPECT_TRUE(cache.strings.Holds("efghij"));
    EXPECT_TRUE(cache.strings.Holds("ab"));
    EXPECT_FALSE(cache.strings.Holds("cd"));
    EXPECT_EQ(cache.strings.Bytes(), 8U);

    cache.spared.clear();
    cache.Get("k");
    EXPECT_EQ(cache.strings.Bytes(), 1U);
    EXPECT_TRUE(cache.strings.Holds("k"));
}

/// A job that reports when a worker has begun it and then waits until it is let go.
struct HeldJob {
    Strings::Make Make(std::string value) {
        return [this, value] {
            begun.count_down();
            released.wait(false);
            madeOn = std::this_thread::get_id();
            return value;
        };
    }

    void LetGo() {
        released = true;
        released.notify_all();
    }

    std::latch begun{1};
    std::atomic<bool> released = false;
    std::thread::id madeOn;
};

TEST(WorkerCache, AGetWaitsForTheWorkerMakingItsKeyAndMakesPinnedOnesMeanwhile) {
    Cache cache(100, 1);
    HeldJob held;
    ASSERT_TRUE(cache.strings.Prepare("slow", held.Make("made by the worker"), 10));
    held.begun.wait();

    // The only worker is busy, so the pinned job can only be made by the thread that waits,
    // and it is what lets the worker go. Should the waiting thread idle, this ends the wait.
    const std::jthread stuck([&](const std::stop_token& stop) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any().wait_for(lock, stop, STUCK, [] { return false; });
        held.LetGo();
    });
    std::thread::id pinnedMadeOn;
    cache.strings.Pin("quick");
    EXPECT_TRUE(cache.strings.Prepare("quick", [&] {
        pinnedMadeOn = std::this_thread::get_id();
        held.LetGo();
        return std::string("quick");
    }));
    EXPECT_EQ(cache.Get("slow"), "made by the worker");
    EXPECT_EQ(cache.madeNow, 0);
    EXPECT_NE(held.madeOn, std::this_thread::get_id());
    EXPECT_EQ(pinnedMadeOn, std::this_thread::get_id());

    // Its estimate of 10 gave way to the 18 bytes it took; the pinned one waits, made.
    EXPECT_EQ(cache.strings.Bytes(), 18U + 5U);
    EXPECT_EQ(cache.Get("quick"), "quick");
    EXPECT_EQ(cache.madeNow, 0);
}

TEST(WorkerCache, ClearingLeavesTheJobUnderWayAndDropsThoseNotBegun) {
    Cache cache(100, 1);
    HeldJob held;
    cache.strings.Prepare("slow", held.Make("slow"), 4);
    held.begun.wait();
    cache.strings.Prepare(
        "next", [] { return std::string("next"); }, 4);
    cache.Get("kept");

    cache.strings.Clear();
    EXPECT_TRUE(cache.strings.Holds("slow"));
    EXPECT_FALSE(cache.strings.Holds("next"));
    EXPECT_FALSE(cache.strings.Holds("kept"));
    EXPECT_EQ(cache.strings.Bytes(), 4U);

    held.LetGo();
    EXPECT_EQ(cache.Get("slow"), "slow");
    EXPECT_EQ(cache.madeNow, 1);
    EXPECT_EQ(cache.strings.Bytes(), 4U);
}

TEST(WorkerCache, AFailedJobThrowsAtItsGetAndLeavesNothingBehind) {
    Cache cache(100, 1);
    cache.strings.Prepare(
        "broken", []() -> std::string { throw std::runtime_error("unreadable"); }, 8);
    cache.strings.AwaitPrepared();
    EXPECT_EQ(cache.strings.Bytes(), 8U);
    EXPECT_THROW(cache.Get("broken"), std::runtime_error);
    EXPECT_FALSE(cache.strings.Holds("broken"));
    EXPECT_EQ(cache.strings.Bytes(), 0U);
    EXPECT_EQ(cache.Get("broken"), "broken");
}

} // namespace
