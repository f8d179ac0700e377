#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// How a transfer ended. `Finished` means that a reply arrived, whatever its status.
enum class HttpState { Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

enum class HttpMethod { Get, Post };

/// One part of a form: a text field, or the bytes of a file.
struct HttpField {
    std::string name;
    std::string value;
    bool isFile = false;
};

/// What to send. A form with a file part goes as multipart data, any other URL-encoded.
struct HttpRequest {
    std::string url;
    HttpMethod method = HttpMethod::Get;
    std::vector<HttpField> fields = {};
    double connectTimeout = 20;
    double timeout = 60;
    /// A longer reply aborts the transfer.
    std::int64_t maxBodySize = 64 * 1024 * 1024;
    /// Such a request starts only when every earlier one with this flag has been answered. When
    /// one of those times out, so does this one, unsent.
    bool inOrder = false;
    /// Called as it is about to start, with its fields: fills in what must be as fresh as its
    /// leaving (a stamp, and the signature over it), and answers 0; or answers how many seconds of
    /// the monotonic clock it must wait first, and is called again then. Meanwhile it holds the
    /// ordered requests after it, if it is one of them.
    std::function<double(std::vector<HttpField>& fields)> onLeaving = {};
    /// Told how many bytes of the reply have arrived, at most once a frame.
    std::function<void(std::int64_t bytes)> onProgress = {};
};

/// The outcome of a request.
struct HttpResponse {
    HttpState state = HttpState::Error;
    int status = 0;
    std::string body;
    /// The "Date" header, empty when there was none.
    std::string date;

    bool IsFinished() const { return state == HttpState::Finished; }
    bool IsSuccess() const { return IsFinished() && status >= 200 && status <= 299; }
    /// The name of the state when no reply arrived, else the status code.
    std::string FailureText() const;
};

/// The HTTP client. Replies are delivered on the main thread in a later frame; under the virtual
/// clock that is always the next frame after the request may leave, and in the order of sending.
namespace Http {

constexpr int INTERNAL_ERROR = 500;
/// The status by which a service says that what it has stored is damaged.
constexpr int SERVICE_UNAVAILABLE = 503;
/// The status by which a service says that it cannot store what a request needs.
constexpr int INSUFFICIENT_STORAGE = 507;

using Handler = std::function<void(const HttpResponse&)>;

void Send(HttpRequest request, Handler onDone);

/// Sets the User-Agent of all later requests.
void SetUserAgent(std::string userAgent);

/// The number of requests whose handlers have not run yet.
int PendingCount();

/// Drops every request without calling its handler and closes all connections.
void CancelAll();

/// Percent-encodes everything but letters, digits and "-._~".
std::string Escape(std::string_view text);

} // namespace Http
