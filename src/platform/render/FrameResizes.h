#pragma once

#include "platform/render/TextureCache.h"

#include <future>
#include <map>
#include <thread>
#include <vector>

/// The resizes of decoded pictures that a picture about to be drawn needs, made together on other
/// threads while it draws what comes before them, rather than one after another as it meets them.
class FrameResizes {
public:
    struct Job {
        TextureCache::Key key;
        Surface source;
        int width = 0;
        int height = 0;
    };

    /// Shares the jobs among that many threads, each taking them in the order given.
    void Start(std::vector<Job> jobs, int threads);
    /// Whether a resize for that key was started and not taken yet.
    bool Has(const TextureCache::Key& key) const { return started_.contains(key); }
    /// The resized pixels, once they are done. Throws what the resize threw.
    Surface Take(const TextureCache::Key& key);
    /// Waits for the threads, and drops what was not taken.
    void Finish();

private:
    struct Started {
        explicit Started(Job started) : job(std::move(started)) {}

        Job job;
        std::promise<Surface> promise;
        std::future<Surface> resized = promise.get_future();
    };

    std::vector<Started> jobs_;
    std::map<TextureCache::Key, std::size_t> started_;
    std::vector<std::jthread> threads_;
};
