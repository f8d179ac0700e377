#pragma once

#include "platform/base/Disposal.h"

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

/// Values made from their keys on worker threads and kept within a byte budget, the longest
/// unused going first. A value can be prepared as soon as it is known to be wanted; whoever then
/// asks for it gets it at once when it is kept, waits when a worker is making it, and makes it
/// itself when no worker has begun, so what it gets never depends on how fast the workers were.
///
/// One thread asks, the workers only make. A key can be pinned while it is about to be asked
/// for: it is then not dropped, workers make it before the others, and the asking thread makes
/// pinned values meanwhile rather than idle while it waits for one.
///
/// Values dropped to make room are freed on the disposal thread, not by whoever made the room.
template <typename Key, typename Value>
class WorkerCache {
public:
    using Make = std::function<Value()>;
    struct Hooks {
        /// What a value takes of the budget.
        std::function<std::size_t(const Value&)> bytes;
        /// Another value for a kept one, handed out while the cache keeps its own.
        std::function<Value(const Value&)> copy;
        /// Whether a kept value must stay for now, however long unused.
        std::function<bool(const Value&)> spare = [](const Value&) { return false; };
    };
    /// What becomes of a value for which no room can be made.
    enum class Overflow {
        /// Neither prepared nor kept.
        Refused,
        /// Prepared and kept all the same, the budget held again as soon as room can be made:
        /// for values that whoever asked for them goes on using from the cache.
        Kept,
    };

    /// With no workers, nothing is prepared.
    WorkerCache(std::size_t budgetBytes, int workers, Hooks hooks,
                Overflow overflow = Overflow::Refused)
        : budgetBytes_(budgetBytes), hooks_(std::move(hooks)), overflow_(overflow) {
        for (int worker = 0; worker < workers; ++worker) {
            workers_.emplace_back([this] { Work(); });
        }
    }

    ~WorkerCache() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        workers_.clear();
    }

    WorkerCache(const WorkerCache&) = delete;
    WorkerCache& operator=(const WorkerCache&) = delete;

    std::size_t BudgetBytes() const { return budgetBytes_; }
    bool HasWorkers() const { return !workers_.empty(); }

    /// Starts making the key's value on a worker, with room made first for the bytes it is
    /// expected to take: the longest unused kept values go, then the longest prepared that no
    /// worker is busy with. A kept value asked for again counts as used. Whether the key is held
    /// afterwards; `make` is taken only when its work starts.
    bool Prepare(const Key& key, Make&& make, std::size_t bytes = 0) {
        {
            const std::scoped_lock lock(mutex_);
            if (const auto found = kept_.find(key); found != kept_.end()) {
                Touch(found->second);
                return true;
            }
            if (jobs_.contains(key)) {
                return true;
            }
            if (workers_.empty() || !Admits(bytes)) {
                return false;
            }
            jobs_.emplace(key, std::make_shared<Job>(Job{.make = std::move(make), .bytes = bytes}));
            queue_.push_back(key);
            bytes_ += bytes;
        }
        wake_.notify_one();
        return true;
    }

    /// The key's value: a copy of the kept one, its worker's (waited for), or made now by
    /// `make`; kept afterwards if room can be made for it. Throws what making it threw.
    template <typename MakeNow>
    Value Get(const Key& key, MakeNow&& make) {
        std::unique_lock lock(mutex_);
        pinned_.erase(key);
        reserved_.erase(key);
        if (const auto found = kept_.find(key); found != kept_.end()) {
            Touch(found->second);
            return hooks_.copy(found->second.value);
        }
        Value value = Obtain(lock, key, make);
        const std::size_t bytes = hooks_.bytes(value);
        if (!Admits(bytes)) {
            return value;
        }
        uses_.push_front(key);
        const auto kept = kept_.emplace(key, Kept{std::move(value), bytes, uses_.begin()}).first;
        bytes_ += bytes;
        return hooks_.copy(kept->second.value);
    }

    /// The key's value as Get finds or makes it, no longer kept.
    template <typename MakeNow>
    Value Take(const Key& key, MakeNow&& make) {
        std::unique_lock lock(mutex_);
        pinned_.erase(key);
        reserved_.erase(key);
        if (const auto found = kept_.find(key); found != kept_.end()) {
            return Unkeep(found);
        }
        return Obtain(lock, key, make);
    }

    /// Forgets the key's kept value, and its preparation if no worker has begun it.
    void Drop(const Key& key) {
        const std::scoped_lock lock(mutex_);
        pinned_.erase(key);
        reserved_.erase(key);
        if (const auto found = kept_.find(key); found != kept_.end()) {
            Unkeep(found);
        }
        if (const auto job = jobs_.find(key); job != jobs_.end() && !job->second->started) {
            Forget(key);
        }
    }

    /// Until it is asked for, or all are unpinned.
    void Pin(const Key& key) {
        const std::scoped_lock lock(mutex_);
        pinned_.insert(key);
    }

    void UnpinAll() {
        const std::scoped_lock lock(mutex_);
        pinned_.clear();
    }

    /// Keeps the key's value, once made, however long unused, until it is asked for or released:
    /// for a value that will surely be asked for, only not soon.
    void Reserve(const Key& key) {
        const std::scoped_lock lock(mutex_);
        reserved_.insert(key);
    }

    void Release(const Key& key) {
        const std::scoped_lock lock(mutex_);
        reserved_.erase(key);
    }

    /// Kept, or prepared.
    bool Holds(const Key& key) const {
        const std::scoped_lock lock(mutex_);
        return kept_.contains(key) || jobs_.contains(key);
    }

    /// Of the values kept, and of those prepared: what they were expected to take until they
    /// are made, what they take then.
    std::size_t Bytes() const {
        const std::scoped_lock lock(mutex_);
        return bytes_;
    }

    /// Until the workers have made all they were given.
    void AwaitPrepared() {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&] {
            return std::ranges::all_of(jobs_, [](const auto& job) { return job.second->done; });
        });
    }

    /// Drops every kept value, every pin and reservation, and what no worker has begun. What the
    /// workers have begun stays until it is asked for or dropped.
    void Clear() {
        const std::scoped_lock lock(mutex_);
        pinned_.clear();
        reserved_.clear();
        for (const auto& [key, kept] : kept_) {
            bytes_ -= kept.bytes;
        }
        kept_.clear();
        uses_.clear();
        for (const Key& key : std::vector(queue_.begin(), queue_.end())) {
            if (!jobs_.at(key)->started) {
                Forget(key);
            }
        }
    }

private:
    struct Kept {
        Value value;
        std::size_t bytes = 0;
        typename std::list<Key>::iterator use;
    };
    struct Job {
        Make make;
        std::size_t bytes = 0;
        bool started = false;
        bool done = false;
        std::optional<Value> made;
        std::exception_ptr error;
    };

    void Touch(Kept& kept) { uses_.splice(uses_.begin(), uses_, kept.use); }

    /// Under the lock.
    Value Unkeep(typename std::unordered_map<Key, Kept>::iterator found) {
        Value value = std::move(found->second.value);
        bytes_ -= found->second.bytes;
        uses_.erase(found->second.use);
        kept_.erase(found);
        return value;
    }

    /// Under the lock: a value that is not kept, from its worker or made now. Releases the lock
    /// while it waits or makes.
    template <typename MakeNow>
    Value Obtain(std::unique_lock<std::mutex>& lock, const Key& key, MakeNow& make) {
        const auto found = jobs_.find(key);
        if (found == jobs_.end() || !found->second->started) {
            // Not begun yet: quicker here than behind the others in the queue.
            Forget(key);
            lock.unlock();
            Value value = make();
            lock.lock();
            return value;
        }
        const std::shared_ptr<Job> job = found->second;
        while (!job->done) {
            if (const std::shared_ptr<Job> pinned = PinnedJob()) {
                Run(lock, *pinned);
            } else {
                finished_.wait(lock);
            }
        }
        Forget(key);
        if (job->error) {
            std::rethrow_exception(job->error);
        }
        return std::move(*job->made);
    }

    /// Under the lock: makes room for so many bytes, and says whether a value of them may come
    /// in.
    bool Admits(std::size_t bytes) {
        if (overflow_ == Overflow::Refused && bytes > budgetBytes_) {
            return false; // Dropping everything would not make room.
        }
        return MakeRoom(bytes) || overflow_ == Overflow::Kept;
    }

    /// Under the lock; false when even dropping all that may go leaves too little room.
    bool MakeRoom(std::size_t bytes) {
        const auto fits = [&] { return bytes_ + bytes <= budgetBytes_; };
        for (auto use = uses_.end(); use != uses_.begin() && !fits();) {
            --use;
            const auto kept = kept_.find(*use);
            if (!Stays(*use) && !hooks_.spare(kept->second.value)) {
                bytes_ -= kept->second.bytes;
                Disposal::Later(std::move(kept->second.value));
                kept_.erase(kept);
                use = uses_.erase(use);
            }
        }
        for (std::size_t at = 0; at < queue_.size() && !fits();) {
            const Key key = queue_[at];
            Job& job = *jobs_.at(key);
            const bool busy = job.started && !job.done;
            if (busy || job.bytes == 0 || Stays(key)) {
                ++at;
            } else {
                if (job.made) {
                    Disposal::Later(*std::move(job.made));
                }
                Forget(key);
            }
        }
        return fits();
    }

    /// Under the lock: whether the key is pinned or reserved.
    bool Stays(const Key& key) const { return pinned_.contains(key) || reserved_.contains(key); }

    void Forget(const Key& key) {
        if (const auto found = jobs_.find(key); found != jobs_.end()) {
            bytes_ -= found->second->bytes;
            jobs_.erase(found);
            std::erase(queue_, key);
        }
    }

    void Work() {
        std::unique_lock lock(mutex_);
        while (true) {
            std::shared_ptr<Job> job;
            wake_.wait(lock, [&] {
                job = NextJob();
                return stopping_ || job != nullptr;
            });
            if (stopping_) {
                return;
            }
            Run(lock, *job);
        }
    }

    /// Makes a job's value. Called under the lock, which it releases meanwhile.
    void Run(std::unique_lock<std::mutex>& lock, Job& job) {
        job.started = true;
        lock.unlock();
        try {
            job.made = job.make();
        } catch (...) {
            job.error = std::current_exception();
        }
        job.make = {};
        lock.lock();
        if (job.made) {
            const std::size_t bytes = hooks_.bytes(*job.made);
            bytes_ = bytes_ - job.bytes + bytes;
            job.bytes = bytes;
        }
        job.done = true;
        finished_.notify_all();
    }

    /// Under the lock: the first not begun of the pinned keys' jobs.
    std::shared_ptr<Job> PinnedJob() const {
        for (const Key& key : queue_) {
            const std::shared_ptr<Job>& job = jobs_.at(key);
            if (!job->started && pinned_.contains(key)) {
                return job;
            }
        }
        return nullptr;
    }

    /// Under the lock: that, or else the first not begun.
    std::shared_ptr<Job> NextJob() const {
        if (std::shared_ptr<Job> job = PinnedJob()) {
            return job;
        }
        for (const Key& key : queue_) {
            if (!jobs_.at(key)->started) {
                return jobs_.at(key);
            }
        }
        return nullptr;
    }

    const std::size_t budgetBytes_;
    const Hooks hooks_;
    const Overflow overflow_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    bool stopping_ = false;
    std::size_t bytes_ = 0;
    std::unordered_map<Key, Kept> kept_;
    /// Keys of the kept values, the most recently used first.
    std::list<Key> uses_;
    std::unordered_map<Key, std::shared_ptr<Job>> jobs_;
    /// Keys of the jobs, in the order they were prepared.
    std::deque<Key> queue_;
    std::unordered_set<Key> pinned_;
    std::unordered_set<Key> reserved_;
    std::vector<std::jthread> workers_;
};
