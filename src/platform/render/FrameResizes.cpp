/*
 * Spreads a batch of resizes over threads and hands each result back by key through a future. The
 * key map has no lock, so calls belong on one thread; the workers touch only the job list.
 */
#include "platform/render/FrameResizes.h"

#include <algorithm>

void FrameResizes::Start(std::vector<Job> jobs, int threads) {
    Finish();
    // Filled before any thread starts, so that no job moves under a thread.
    jobs_.reserve(jobs.size());
    for (Job& job : jobs) {
        started_.emplace(job.key, jobs_.size());
        jobs_.emplace_back(std::move(job));
    }
    const auto count = std::min(jobs_.size(), static_cast<std::size_t>(std::max(threads, 1)));
    // Each thread strides through its own jobs: of 8 jobs on 3 threads, the second takes 1, 4 and
    // 7.
    for (std::size_t first = 0; first < count; ++first) {
        threads_.emplace_back([this, first, count] {
            for (std::size_t index = first; index < jobs_.size(); index += count) {
                Started& started = jobs_[index];
                try {
                    started.promise.set_value(std::move(started.job.source)
                                                  .Resized(started.job.width, started.job.height));
                } catch (...) {
                    started.promise.set_exception(std::current_exception());
                }
            }
        });
    }
}

// The key must be one that Has reports.
Surface FrameResizes::Take(const TextureCache::Key& key) {
    const auto found = started_.find(key);
    const std::size_t index = found->second;
    started_.erase(found);
    return jobs_[index].resized.get();
}

void FrameResizes::Finish() {
    // Clearing joins the threads, which must end before their jobs go.
    threads_.clear();
    jobs_.clear();
    started_.clear();
}
