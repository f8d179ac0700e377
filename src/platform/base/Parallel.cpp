/*
 * Spreads numbered parts over threads through one shared counter: each worker takes the next
 * number until none is left or a part has failed. The first exception to be noticed stops further
 * parts, and one is rethrown on the calling thread.
 */
#include "platform/base/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

void Parallel::ForEach(std::size_t parts, int threads,
                       const std::function<void(std::size_t)>& part) {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    std::exception_ptr error;
    std::mutex errorMutex;
    const auto work = [&] {
        for (std::size_t at = next++; at < parts && !failed; at = next++) {
            try {
                part(at);
            } catch (...) {
                const std::scoped_lock lock(errorMutex);
                // Parts under way together may both fail; the last one stored is kept.
                error = std::current_exception();
                failed = true;
            }
        }
    };
    // The calling thread counts as one: 4 threads for 2 parts start a single extra thread.
    const auto helpers = std::min(static_cast<std::size_t>(std::max(threads, 1)), parts);
    {
        // Leaving this block joins the threads, so `error` can be read below without the lock.
        std::vector<std::jthread> others;
        for (std::size_t helper = 1; helper < helpers; ++helper) {
            others.emplace_back(work);
        }
        work();
    }
    if (error) {
        std::rethrow_exception(error);
    }
}
