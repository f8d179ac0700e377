#pragma once

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

/// Runs jobs one after another, in the order given, on a thread of its own that starts with the
/// first job. A job stays queued until it is done, so waiting for a job to leave the queue waits
/// for its end.
template <class Job>
class JobThread {
public:
    /// `run` is called on the thread, unlocked, with the first job queued. Waiters may look at
    /// that job meanwhile, so `run` may change only what they do not read of it.
    explicit JobThread(std::function<void(Job&)> run) : run_(std::move(run)) {}
    JobThread(const JobThread&) = delete;
    JobThread& operator=(const JobThread&) = delete;
    /// Runs the jobs left first.
    ~JobThread() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable()) {
            thread_.join();
        }
    }

    void Add(Job job) {
        {
            const std::scoped_lock lock(mutex_);
            queue_.push_back(std::move(job));
            if (!thread_.joinable()) {
                thread_ = std::thread([this] { Work(); });
            }
        }
        changed_.notify_all();
    }

    /// Until no job queued or under way passes `test`.
    template <class Test>
    void WaitWhileAny(Test test) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return std::ranges::none_of(queue_, test); });
    }

    /// Until every job given so far is done.
    void Settle() {
        WaitWhileAny([](const Job&) { return true; });
    }

private:
    void Work() {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) {
                return;
            }
            // A deque keeps its first element in place while others are added behind it.
            Job& next = queue_.front();
            lock.unlock();
            run_(next);
            lock.lock();
            queue_.pop_front();
            changed_.notify_all();
        }
    }

    std::function<void(Job&)> run_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> queue_;
    bool stopping_ = false;
    std::thread thread_;
};
