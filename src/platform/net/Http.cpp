#include "platform/net/Http.h"

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/SingletonTemplate.h"
#include "platform/base/Timers.h"
#include "platform/net/HttpTransfer.h"

namespace {

constexpr int POLL_MILLISECONDS = 100;

/// Keeps the transfers in the order of sending and moves them on once a frame.
class HttpClient : public SingletonTemplate<HttpClient> {
public:
    std::string userAgent;

    void Send(HttpRequest request, Http::Handler onDone) {
        transfers_.push_back(
            std::make_shared<HttpTransfer>(std::move(request), std::move(onDone), userAgent));
        if (const Action pump{this, &HttpClient::Pump}; !Timers::Exists(pump)) {
            Timers::AddUpdate(pump);
        }
    }

    int PendingCount() const { return static_cast<int>(transfers_.size()); }

    void CancelAll() {
        transfers_.clear();
        multi_.reset(curl_multi_init());
    }

private:
    void Pump() {
        if (Clock::IsVirtual()) {
            CompleteOneByOne();
        } else {
            StartDueTransfers();
            Perform();
        }
        Report();
        if (transfers_.empty()) {
            Timers::Remove({this, &HttpClient::Pump});
        }
    }

    /// Each due transfer is answered before the next starts, so the order of answers is fixed.
    void CompleteOneByOne() {
        bool laneIsTaken = false;
        for (const auto& transfer : transfers_) {
            if (transfer->IsDue() && !(transfer->IsInOrder() && laneIsTaken) &&
                transfer->Start(multi_.get())) {
                for (Perform(); !transfer->IsDone(); Perform()) {
                    curl_multi_poll(multi_.get(), nullptr, 0, POLL_MILLISECONDS, nullptr);
                }
            }
            laneIsTaken = laneIsTaken || (transfer->IsInOrder() && !transfer->IsDone());
        }
    }

    void StartDueTransfers() {
        bool laneIsTaken = false;
        for (const auto& transfer : transfers_) {
            if (transfer->IsDue() && !(transfer->IsInOrder() && laneIsTaken)) {
                transfer->Start(multi_.get());
            }
            laneIsTaken = laneIsTaken || transfer->IsInOrder();
        }
    }

    void Perform() {
        int count = 0;
        curl_multi_perform(multi_.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
            // Finishing a transfer frees its message.
            const CURLMsg ended = *message;
            for (const auto& transfer : transfers_) {
                if (transfer->Owns(ended.easy_handle)) {
                    transfer->Finish(ended.data.result);
                    if (transfer->IsInOrder() && ended.data.result == CURLE_OPERATION_TIMEDOUT) {
                        TimeOutWaitingLine();
                    }
                }
            }
        }
    }

    /// Else each would wait its own full time for a silent server, one after the other.
    void TimeOutWaitingLine() {
        for (const auto& transfer : transfers_) {
            if (transfer->IsInOrder() && transfer->IsWaiting()) {
                transfer->Finish(CURLE_OPERATION_TIMEDOUT);
            }
        }
    }

    /// Handlers may send and cancel, so this walks a snapshot and skips what is gone.
    void Report() {
        const std::vector<std::weak_ptr<HttpTransfer>> snapshot(transfers_.begin(),
                                                                transfers_.end());
        for (const auto& entry : snapshot) {
            if (const auto transfer = entry.lock()) {
                Log::Guard("HTTP", [&] { transfer->ReportProgress(); });
                if (transfer->IsDone() && std::erase(transfers_, transfer) > 0) {
                    Log::Guard("HTTP", [&] { transfer->Deliver(); });
                }
            }
        }
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(),
                                                                 curl_multi_cleanup};
    std::vector<std::shared_ptr<HttpTransfer>> transfers_;
};

} // namespace

std::string HttpResponse::FailureText() const {
    switch (state) {
    case HttpState::Finished:
        return std::to_string(status);
    case HttpState::Aborted:
        return "Aborted";
    case HttpState::ConnectionTimedOut:
        return "ConnectionTimedOut";
    case HttpState::TimedOut:
        return "TimedOut";
    case HttpState::Error:
        break;
    }
    return "Error";
}

namespace Http {

void Send(HttpRequest request, Handler onDone) {
    HttpClient::Instance().Send(std::move(request), std::move(onDone));
}

void SetUserAgent(std::string userAgent) {
    HttpClient::Instance().userAgent = std::move(userAgent);
}

int PendingCount() {
    return HttpClient::Instance().PendingCount();
}

void CancelAll() {
    HttpClient::Instance().CancelAll();
}

std::string Escape(std::string_view text) {
    if (text.empty()) {
        return "";
    }
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped.get();
}

} // namespace Http
