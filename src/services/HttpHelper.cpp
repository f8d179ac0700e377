#include "services/HttpHelper.h"

#include "platform/base/Device.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "services/DataFolder.h"
#include "services/GlobalData.h"
#include "services/ServiceSettings.h"
#include "services/TimeStamps.h"

#include <istream>
#include <set>

namespace HttpHelper {
namespace {

constexpr double CONNECT_TIMEOUT = 10;

} // namespace

std::vector<HttpField> SignOnce(int appId, const std::string& appKey, const ServiceForm& form) {
    static std::set<std::pair<std::int64_t, std::string>> sent;
    const std::int64_t now = Utils::GetTimeStamp();
    // No stamp before this second can be chosen again; they lie at the front.
    sent.erase(sent.begin(), sent.lower_bound({now, ""}));
    for (std::int64_t stamp = now;; ++stamp) {
        std::vector<HttpField> parts = form.CreatePostData(appId, appKey, stamp);
        if (sent.emplace(stamp, parts.back().value).second) {
            return parts;
        }
    }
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
        return;
    }
    const bool callerReports = static_cast<bool>(error_callback);
    std::vector<HttpField> parts = SignOnce(family.AppId(), family.AppKey(), form);
    Http::Send(Post(path, std::move(parts)), [=, &family](const HttpResponse& response) {
        if (response.IsFinished()) {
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
    const bool hasStatus = response.IsFinished();
    Log::Error("[HTTP] Error, {}{}, {}{}", ServiceSettings::Instance().url, path,
               hasStatus ? "code: " : "", response.FailureText());
    family.ShowRequestFailure(
        DataFolder::TextFor(response, fmt::format("服务器异常, {}{}", hasStatus ? "Code: " : "",
                                                  response.FailureText())));
}

void GetImageFromUrl(const std::string& url, const Callback<Sprite>& callback) {
    Http::Send({.url = url}, [url, callback](const HttpResponse& response) {
        try {
            if (!response.IsSuccess()) {
                Fail("{}", response.FailureText());
            }
            callback(Sprite::FromBytes(url, response.body));
        } catch (const std::exception& error) {
            Log::Warning("[HTTP] No image from {}: {}", url, error.what());
        }
    });
}

std::string Stream2byte(std::istream& stream, std::size_t length) {
    std::string bytes(length, '\0');
    stream.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

} // namespace HttpHelper
