#pragma once

#include <algorithm>
#include <chrono>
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
    /// Calls `quiet` on the thread, too, whenever no job has come for `quietFor` since the last.
    JobThread(std::function<void(Job&)> run, std::chrono::milliseconds quietFor,
              std::function<void()> quiet)
        : run_(std::move(run)), quietFor_(quietFor), quiet_(std::move(quiet)) {}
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
        const auto due = [&] { return stopping_ || !queue_.empty(); };
        bool quiet = true;
        while (true) {
            if (quiet || !quiet_) {
                changed_.wait(lock, due);
            } else if (!changed_.wait_for(lock, quietFor_, due)) {
                lock.unlock();
                quiet_();
                lock.lock();
                quiet = true;
                continue;
            }
            if (queue_.empty()) {
                return;
            }
            quiet = false;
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
    std::chrono::milliseconds quietFor_{0};
    std::function<void()> quiet_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> queue_;
    bool stopping_ = false;
    std::thread thread_;
};
