/*
 * Proves that values given up are destroyed on some other thread than the one that gave them up.
 * Each value notes the thread of its destruction in a shared record, and Settle waits until the
 * pending ones are gone, so the record may then be read without its lock.
 */
#include "platform/base/Disposal.h"
#include "platform/base/WorkerCache.h"

#include <gmock/gmock.h>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

/// Tells which threads freed its values.
struct Freed {
    void Note() {
        const std::scoped_lock lock(mutex);
        threads.push_back(std::this_thread::get_id());
    }
    std::mutex mutex;
    std::vector<std::thread::id> threads;
};

/// Notes the thread that frees it, unless moved from.
struct Value {
    explicit Value(Freed* freed) : freed(freed) {}
    // Empties the source, so that a value passed along by moves is noted once, where it finally
    // dies, and not for each temporary left behind on this thread.
    Value(Value&& other) noexcept : freed(std::exchange(other.freed, nullptr)) {}
    Value& operator=(Value&&) = delete;
    ~Value() {
        if (freed != nullptr) {
            freed->Note();
        }
    }
    Freed* freed;
};

TEST(Disposal, FreesWhatItIsGivenOnAnotherThreadBySettling) {
    Freed freed;
    Disposal::Later(Value(&freed));
    Disposal::Later(std::vector<std::shared_ptr<Value>>{std::make_shared<Value>(&freed),
                                                        std::make_shared<Value>(&freed)});
    Disposal::Settle();
    ASSERT_EQ(freed.threads.size(), 3U);
    for (const std::thread::id thread : freed.threads) {
        EXPECT_NE(thread, std::this_thread::get_id());
    }
}

TEST(Disposal, AWorkerCacheFreesWhatItDropsForRoomElsewhere) {
    Freed freed;
    using Values = WorkerCache<int, std::shared_ptr<Value>>;
    // Every value weighs one byte, so there is room for just one.
    Values values(1, 1,
                  {.bytes = [](const std::shared_ptr<Value>&) { return std::size_t{1}; },
                   .copy = [](const std::shared_ptr<Value>& value) { return value; }});
    const auto make = [&] { return std::make_shared<Value>(&freed); };
    values.Get(1, make);
    // Both the kept value and the one made for a preparation go to make room.
    ASSERT_TRUE(values.Prepare(2, make, 1));
    values.AwaitPrepared();
    ASSERT_TRUE(values.Prepare(3, make, 1));
    values.AwaitPrepared();
    Disposal::Settle();
    // The second pushed out the first and the third the second; the third is still held.
    ASSERT_EQ(freed.threads.size(), 2U);
    for (const std::thread::id thread : freed.threads) {
        EXPECT_NE(thread, std::this_thread::get_id());
    }
}

} // namespace
