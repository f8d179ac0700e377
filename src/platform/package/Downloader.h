#pragma once

#include "platform/package/ResourcePackage.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

/// Fetches the files that a package lacks and then activates its new version. Destroying it
/// abandons the download; what has arrived stays cached for the next attempt.
class Downloader {
public:
    struct Limits {
        int atOnce = 10;
        int retries = 3;
        double timeout = ResourcePackage::DEFAULT_TIMEOUT;
    };

    struct Progress {
        int totalCount = 0;
        int currentCount = 0;
        std::int64_t totalBytes = 0;
        std::int64_t currentBytes = 0;
    };

    struct Listener {
        std::function<void(const std::string& location, std::int64_t size)> onStartFile;
        /// A file has failed for the last time.
        std::function<void(const std::string& location, const std::string& error)> onError;
        std::function<void(const Progress&)> onProgress;
        std::function<void(bool succeeded)> onOver;
    };

    /// The package must outlive the downloader.
    Downloader(ResourcePackage& package, Limits limits);
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;
    ~Downloader();

    int TotalCount() const;

    /// Any listener may be left empty, and any may destroy the downloader.
    void Begin(Listener listener);

    bool IsDone() const;
    bool Succeeded() const;
    /// Whether it failed because the disk would not take a file: it is full, or the folder is
    /// closed to writing.
    bool FailedForTheDisk() const;

private:
    class Job;
    std::shared_ptr<Job> job_;
};
