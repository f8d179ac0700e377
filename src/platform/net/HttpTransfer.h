#pragma once

#include <curl/curl.h>

#include <memory>

#include "platform/net/Http.h"

/// One request on its way through libcurl. Private to the HTTP client.
class HttpTransfer {
public:
    HttpTransfer(HttpRequest request, Http::Handler onDone, const std::string& userAgent);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    /// False when it must wait longer before it leaves (HttpRequest::onLeaving).
    bool Start(CURLM* multi);
    void Finish(CURLcode result);
    void ReportProgress();
    void Deliver() const;

    bool Owns(const CURL* easy) const { return easy_.get() == easy; }
    bool IsInOrder() const { return request_.inOrder; }
    bool IsWaiting() const { return multi_ == nullptr && !done_; }
    /// Whether it waits, and may try to leave.
    bool IsDue() const;
    bool IsDone() const { return done_; }

private:
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    void AttachMultipartForm();
    void AttachEncodedForm();
    HttpState StateOf(CURLcode result) const;
    void Detach();

    HttpRequest request_;
    Http::Handler onDone_;
    /// On the monotonic clock.
    double startsAt_;
    HttpResponse response_;
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> mime_{nullptr, curl_mime_free};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr,
                                                                         curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
    CURLM* multi_ = nullptr;
    size_t reportedBytes_ = 0;
    bool done_ = false;
};
