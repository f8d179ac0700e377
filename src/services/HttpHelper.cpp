/*
 * Sends signed requests to the service and hands out the answers. Request queues a POST without
 * fields; as it leaves, SignOnce supplies either the signed fields or a time to wait. A finished
 * answer sets the server clock before any callback runs. Success goes to the callback, failure to
 * the caller's error callback or, without one, to the family's popups. Pictures take a plainer
 * way, unsigned and with failures only logged.
 */
#include "services/HttpHelper.h"

#include "platform/base/Clock.h"
#include "platform/base/Device.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/net/StampWindow.h"
#include "services/DataFolder.h"
#include "services/GlobalData.h"
#include "services/KeptStamps.h"
#include "services/ServiceSettings.h"
#include "services/TimeStamps.h"

#include <istream>
#include <memory>

namespace HttpHelper {
namespace {

constexpr double CONNECT_TIMEOUT = 10;

void LogFailure(const std::string& path, const HttpResponse& response) {
    Log::Error("[HTTP] Error, {}{}, {}{}", ServiceSettings::Instance().url, path,
               response.IsFinished() ? "code: " : "", response.FailureText());
}

} // namespace

// Paths that are taken once draw their stamp from KeptStamps, which may give a wait instead; the
// others use the current time. Signing uses the request up, so it is moved from only when a stamp
// is there, and after a wait it is still whole.
SignedRequest SignOnce(const std::string& path, ServiceForm::Unstamped& request) {
    if (!IsTakenOnce(path)) {
        return {.parts = std::move(request).Sign(Utils::GetTimeStamp())};
    }
    const SentStamps::Given given =
        KeptStamps::Instance().Take(request.Likeness(), Utils::GetTimeStamp(), Clock::Monotonic());
    if (!given.stamp) {
        return {.wait = given.wait};
    }
    return {.parts = std::move(request).Sign(*given.stamp)};
}

HttpRequest Post(const std::string& path, std::vector<HttpField> fields) {
    Http::SetUserAgent(Device::AppIdentifier() + "_" + Device::AppVersion());
    return {.url = ServiceSettings::Instance().url + path,
            .method = HttpMethod::Post,
            .fields = std::move(fields),
            .connectTimeout = CONNECT_TIMEOUT,
            .timeout = ServiceSettings::Instance().timeout,
            // A configuration that overtook a later login would wipe it. The clock's poll changes
            // no account, and must not pile up in front of requests that do.
            .inOrder = path.starts_with("/api/")};
}

void Request(const GameFamily& family, const std::string& path, MethodType method,
             const ServiceForm& form, const Callback<std::string>& callback,
             const Callback<HttpResponse>& error_callback) {
    if (method != MethodType::POST) {
        // For another method nothing is sent and neither callback runs.
        return;
    }
    // A caller with an error callback takes over the log and the tip as well, since ReportFailure
    // is then left out.
    const bool callerReports = static_cast<bool>(error_callback);
    HttpRequest post = Post(path, {});
    // Stamped as it leaves, so that its stamp cannot go stale while it waits in line.
    post.onLeaving = [path, request = std::make_shared<ServiceForm::Unstamped>(form.Prepare(
                                family.AppId(), family.AppKey()))](std::vector<HttpField>& fields) {
        SignedRequest signedRequest = SignOnce(path, *request);
        // When a wait is returned, no parts were signed and the fields stay empty.
        fields = std::move(signedRequest.parts);
        return signedRequest.wait;
    };
    // The answer comes after this function has returned, so `family` must outlive the request; the
    // two static families do.
    Http::Send(std::move(post), [=, &family](const HttpResponse& response) {
        if (response.IsFinished()) {
            // An answer with an error status sets the clock too, as its date is just as good.
            GlobalData::Instance().SetServerTimeStamp(Utils::GMT2TimeStamp(response.date));
        }
        if (response.IsSuccess()) {
            callback(response.body);
        } else if (callerReports) {
            error_callback(response);
        } else {
            ReportFailure(family, path, response);
        }
    });
}

void ReportFailure(const GameFamily& family, const std::string& path,
                   const HttpResponse& response) {
    LogFailure(path, response);
    const bool hasStatus = response.IsFinished();
    // "Code: " stands only before the failure of a finished answer. A cause in the data folder
    // replaces the whole text.
    family.ShowRequestFailure(
        DataFolder::TextFor(response, fmt::format("服务器异常, {}{}", hasStatus ? "Code: " : "",
                                                  response.FailureText())));
}

void ReportUnprompted(const GameFamily& family, const std::string& path,
                      const HttpResponse& response) {
    // The empty fallback serves as a mark: "" comes back only when the data folder was not the
    // cause.
    const std::string ownCause = DataFolder::TextFor(response, "");
    if (ownCause.empty()) {
        ReportFailure(family, path, response);
        return;
    }
    LogFailure(path, response);
    // Shown by the family of the current start, not by `family`, and once per start for each
    // cause.
    DataFolder::TellUnprompted(ownCause);
}

void GetImageFromUrl(const std::string& url, const Callback<Sprite>& callback) {
    Http::Send({.url = url}, [url, callback](const HttpResponse& response) {
        try {
            if (!response.IsSuccess()) {
                // Thrown so that a failed download and an unusable picture share the warning
                // below; in both cases the callback does not run.
                Fail("{}", response.FailureText());
            }
            callback(Sprite::FromBytes(url, response.body));
        } catch (const std::exception& error) {
            Log::Warning("[HTTP] No image from {}: {}", url, error.what());
        }
    });
}

std::string Stream2byte(std::istream& stream, std::size_t length) {
    // The result has this length even when the stream ends early: 3 bytes read for a length of 5
    // leave two zero bytes at the end.
    std::string bytes(length, '\0');
    stream.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

} // namespace HttpHelper
