#include "platform/base/Disposal.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace Disposal {
namespace {

class Disposer {
public:
    Disposer() = default;
    Disposer(const Disposer&) = delete;
    Disposer& operator=(const Disposer&) = delete;
    /// Frees what is left first.
    ~Disposer() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable()) {
            thread_.join();
        }
    }

    void Add(std::shared_ptr<const void> value) {
        {
            const std::scoped_lock lock(mutex_);
            given_.push_back(std::move(value));
            if (!thread_.joinable()) {
                thread_ = std::thread([this] { Work(); });
            }
        }
        changed_.notify_all();
    }

    void Settle() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return given_.empty() && !freeing_; });
    }

private:
    void Work() {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [&] { return stopping_ || !given_.empty(); });
            if (given_.empty()) {
                return;
            }
            std::vector<std::shared_ptr<const void>> values = std::exchange(given_, {});
            freeing_ = true;
            lock.unlock();
            values.clear();
            lock.lock();
            freeing_ = false;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::shared_ptr<const void>> given_;
    bool freeing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

Disposer& TheDisposer() {
    static Disposer disposer;
    return disposer;
}

} // namespace

void Add(std::shared_ptr<const void> value) {
    TheDisposer().Add(std::move(value));
}

void Settle() {
    TheDisposer().Settle();
}

} // namespace Disposal
