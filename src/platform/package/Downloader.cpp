/*
 * Downloads a package's missing files a few at a time, retries those that fail, and activates the
 * new version when the last one is stored. Begin starts the first requests through Advance; each
 * reply goes to Receive, which stores the file and calls Advance again, asks once more, or ends
 * the download in Fail. The state is the gate for everything: replies and progress count only
 * while it is Running. Listeners may destroy the downloader in the middle of a call, so the code
 * checks the state again after telling them anything.
 */
#include "platform/package/Downloader.h"

#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/net/Http.h"

#include <algorithm>

namespace {

/// Room for an error page, so that a refusal is reported by its status and not as an overrun.
constexpr std::int64_t ERROR_PAGE_SIZE = 64 * 1024;

// Slashes are put back after escaping, so that they still separate folders in the URL.
std::string FileUrl(const std::string& host, const std::string& location) {
    return host + "/" + Strings::Replace(Http::Escape(location), "%2F", "/");
}

// Calling an empty std::function would throw, so listeners that were left out are skipped.
template <class Function, class... Args>
void Tell(const Function& listener, const Args&... args) {
    if (listener) {
        listener(args...);
    }
}

} // namespace

/// The download's state, which replies hold weakly and keep alive only while they are handled.
class Downloader::Job : public std::enable_shared_from_this<Job> {
public:
    enum class State { Ready, Running, Succeeded, Failed, Abandoned };

    // The list of files is fixed here. `transfers_` must not grow later, because pending requests
    // hold references to its elements.
    Job(ResourcePackage& package, Limits limits) : package_(package), limits_(limits) {
        for (PackageFile& file : package.MissingFiles()) {
            progress_.totalBytes += file.size;
            ++progress_.totalCount;
            transfers_.push_back({std::move(file)});
        }
    }

    // Only the first call counts. When nothing is missing, Advance goes straight to Finish, and
    // onOver is called before this returns.
    void Begin(Listener listener) {
        if (state == State::Ready) {
            state = State::Running;
            listener_ = std::move(listener);
            Advance();
        }
    }

    int TotalCount() const { return progress_.totalCount; }

    State state = State::Ready;
    /// The last failure was the disk's.
    bool unwritable = false;

private:
    struct Transfer {
        PackageFile file;
        int failures = 0;
        // The bytes of this file already counted in the overall progress.
        std::int64_t received = 0;
    };

    bool IsRunning() const { return state == State::Running; }

    // Files started minus files stored are those in flight, including those being retried. With
    // atOnce at 10, 12 started and 2 stored, the loop stops; the next stored file lets one more
    // start. atOnce must be at least 1, or no request would go out.
    void Advance() {
        while (IsRunning() && started_ < progress_.totalCount &&
               started_ - progress_.currentCount < limits_.atOnce) {
            Transfer& transfer = transfers_[started_++];
            Request(transfer);
            Tell(listener_.onStartFile, transfer.file.location, transfer.file.size);
        }
        if (IsRunning() && progress_.currentCount == progress_.totalCount) {
            Finish();
        }
    }

    // The callbacks hold the job weakly, so a pending request does not keep an abandoned download
    // alive. `transfer` lives inside the job and is touched only once the lock has succeeded.
    void Request(Transfer& transfer) {
        auto onProgress = [weak = weak_from_this(), &transfer](std::int64_t bytes) {
            if (const auto job = weak.lock(); job && job->IsRunning()) {
                // An error page can be longer than the file, so the count is capped at the
                // expected size.
                job->Report(transfer, std::min(bytes, transfer.file.size));
            }
        };
        auto onReply = [weak = weak_from_this(), &transfer](const HttpResponse& response) {
            if (const auto job = weak.lock(); job && job->IsRunning()) {
                job->Receive(transfer, response);
            }
        };
        Http::Send({.url = FileUrl(package_.Host(), transfer.file.location),
                    .timeout = limits_.timeout,
                    .maxBodySize = std::max(transfer.file.size, ERROR_PAGE_SIZE),
                    .onProgress = onProgress},
                   onReply);
    }

    void Receive(Transfer& transfer, const HttpResponse& response) {
        const std::string error = Store(transfer.file, response);
        if (error.empty()) {
            // The count rises before the report, and the report comes before Advance, so listeners
            // see the full progress before onOver.
            ++progress_.currentCount;
            Report(transfer, transfer.file.size);
            // With retries at 3, a file is asked for four times at most: failures 1 to 3 ask again
            // and the fourth ends the download.
            Advance();
        } else if (++transfer.failures <= limits_.retries) {
            Request(transfer);
            Report(transfer, 0);
        } else {
            Fail(transfer.file.location, error);
        }
    }

    // Returns the error text, or an empty string on success. The flag is cleared first, so it
    // describes the latest attempt only.
    std::string Store(const PackageFile& file, const HttpResponse& response) {
        unwritable = false;
        if (!response.IsSuccess()) {
            return response.FailureText();
        }
        try {
            package_.Store(file, response.body);
            return "";
        } catch (const std::runtime_error& error) {
            unwritable = Files::IsUnwritable(error);
            return error.what();
        }
    }

    void Report(Transfer& transfer, std::int64_t received) {
        // Only the difference is added: going from 400 to 1000 bytes adds 600, and a retry's
        // report of 0 takes the 1000 back.
        progress_.currentBytes += received - transfer.received;
        transfer.received = received;
        Tell(listener_.onProgress, progress_);
    }

    void Finish() {
        try {
            package_.Activate();
        } catch (const std::runtime_error& error) {
            unwritable = Files::IsUnwritable(error);
            Fail(Manifest::FILE_NAME, error.what());
            return;
        }
        state = State::Succeeded;
        Tell(listener_.onOver, true);
    }

    void Fail(const std::string& location, const std::string& error) {
        // Set before the listeners are told, so that replies to the other requests are ignored
        // from here on.
        state = State::Failed;
        Tell(listener_.onError, location, location + ": " + error);
        // onError may have destroyed the downloader, and then onOver must not follow.
        if (state != State::Abandoned) {
            Tell(listener_.onOver, false);
        }
    }

    ResourcePackage& package_;
    Limits limits_;
    Listener listener_;
    std::vector<Transfer> transfers_;
    int started_ = 0;
    Progress progress_;
};

Downloader::Downloader(ResourcePackage& package, Limits limits)
    : job_(std::make_shared<Job>(package, limits)) {}

Downloader::~Downloader() {
    // Requests are not cancelled here; their replies find the job gone or no longer running.
    job_->state = Job::State::Abandoned;
}

int Downloader::TotalCount() const {
    return job_->TotalCount();
}

void Downloader::Begin(Listener listener) {
    const auto job = job_; // A listener may destroy this downloader.
    job->Begin(std::move(listener));
}

bool Downloader::IsDone() const {
    return Succeeded() || job_->state == Job::State::Failed;
}

bool Downloader::Succeeded() const {
    return job_->state == Job::State::Succeeded;
}

bool Downloader::FailedForTheDisk() const {
    // The flag can also be set while a retry is pending, so it counts only after the final
    // failure.
    return job_->state == Job::State::Failed && job_->unwritable;
}
