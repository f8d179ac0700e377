#include "platform/net/HttpTransfer.h"

#include "platform/base/Clock.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;

long Milliseconds(double seconds) {
    return static_cast<long>(seconds * 1000);
}

/// The hosts reached without a proxy: this machine, and whatever the environment adds.
std::string DirectHosts() {
    std::string hosts = "localhost,127.0.0.1,::1";
    for (const char* variable : {"no_proxy", "NO_PROXY"}) {
        if (const char* more = std::getenv(variable)) {
            return more == std::string_view("*") ? more : hosts + "," + more;
        }
    }
    return hosts;
}

} // namespace

HttpTransfer::HttpTransfer(HttpRequest request, Http::Handler onDone, const std::string& userAgent)
    : request_(std::move(request)), onDone_(std::move(onDone)), startsAt_(Clock::Monotonic()) {
    CURL* easy = easy_.get();
    curl_easy_setopt(easy, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, DirectHosts().c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, userAgent.c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request_.connectTimeout));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request_.timeout));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);

    if (request_.method == HttpMethod::Get) {
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        return;
    }
    // Spares large uploads the extra round trip of "100 Continue".
    headers_.reset(curl_slist_append(nullptr, "Expect:"));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_.get());
}

HttpTransfer::~HttpTransfer() {
    Detach();
}

void HttpTransfer::AttachMultipartForm() {
    mime_.reset(curl_mime_init(easy_.get()));
    for (const HttpField& field : request_.fields) {
        curl_mimepart* part = curl_mime_addpart(mime_.get());
        curl_mime_name(part, field.name.c_str());
        curl_mime_data(part, field.value.data(), field.value.size());
        if (field.isFile) {
            curl_mime_filename(part, field.name.c_str());
            curl_mime_type(part, "application/octet-stream");
        }
    }
    curl_easy_setopt(easy_.get(), CURLOPT_MIMEPOST, mime_.get());
}

void HttpTransfer::AttachEncodedForm() {
    std::string body;
    for (const HttpField& field : request_.fields) {
        body +=
            (body.empty() ? "" : "&") + Http::Escape(field.name) + "=" + Http::Escape(field.value);
    }
    curl_easy_setopt(easy_.get(), CURLOPT_COPYPOSTFIELDS, body.c_str());
}

size_t HttpTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const size_t length = size * count;
    if (std::cmp_greater(transfer.response_.body.size() + length, transfer.request_.maxBodySize)) {
        return 0;
    }
    transfer.response_.body.append(data, length);
    return length;
}

bool HttpTransfer::IsDue() const {
    return IsWaiting() && Clock::Monotonic() >= startsAt_;
}

bool HttpTransfer::Start(CURLM* multi) {
    if (request_.onLeaving) {
        if (const double wait = request_.onLeaving(request_.fields); wait > 0) {
            startsAt_ = Clock::Monotonic() + wait;
            return false;
        }
    }
    if (request_.method == HttpMethod::Post) {
        if (std::ranges::any_of(request_.fields, &HttpField::isFile)) {
            AttachMultipartForm();
        } else {
            AttachEncodedForm();
        }
    }
    if (curl_multi_add_handle(multi, easy_.get()) == CURLM_OK) {
        multi_ = multi;
    } else {
        Finish(CURLE_FAILED_INIT);
    }
    return true;
}

void HttpTransfer::Finish(CURLcode result) {
    response_.state = StateOf(result);
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    curl_header* date = nullptr;
    if (curl_easy_header(easy_.get(), "Date", 0, CURLH_HEADER, -1, &date) == CURLHE_OK) {
        response_.date = date->value;
    }
    done_ = true;
    Detach();
}

HttpState HttpTransfer::StateOf(CURLcode result) const {
    switch (result) {
    case CURLE_OK:
        return HttpState::Finished;
    case CURLE_WRITE_ERROR:
        return HttpState::Aborted;
    case CURLE_OPERATION_TIMEDOUT: {
        long sent = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_REQUEST_SIZE, &sent);
        return sent > 0 ? HttpState::TimedOut : HttpState::ConnectionTimedOut;
    }
    default:
        return HttpState::Error;
    }
}

void HttpTransfer::Detach() {
    if (multi_ != nullptr) {
        curl_multi_remove_handle(std::exchange(multi_, nullptr), easy_.get());
    }
}

void HttpTransfer::ReportProgress() {
    if (request_.onProgress && response_.body.size() != reportedBytes_) {
        reportedBytes_ = response_.body.size();
        request_.onProgress(static_cast<std::int64_t>(reportedBytes_));
    }
}

void HttpTransfer::Deliver() const {
    if (onDone_) {
        onDone_(response_);
    }
}
