#include "services/DataFolder.h"

#include "platform/base/Files.h"
#include "services/ServiceSettings.h"

namespace DataFolder {

namespace {

/// Whether the embedded service answered with that status.
bool IsOwnFailure(const HttpResponse& response, int status) {
    return response.IsFinished() && response.status == status &&
           !ServiceSettings::Instance().isShared;
}

} // namespace

bool IsUnwritable(const HttpResponse& response) {
    return IsOwnFailure(response, Http::INSUFFICIENT_STORAGE);
}

std::string TextFor(const std::exception& error, const std::string& otherwise) {
    return Files::IsUnwritable(error) ? UNWRITABLE : otherwise;
}

std::string TextFor(const HttpResponse& response, const std::string& otherwise) {
    if (IsUnwritable(response)) {
        return UNWRITABLE;
    }
    return IsOwnFailure(response, Http::SERVICE_UNAVAILABLE) ? DAMAGED : otherwise;
}

} // namespace DataFolder
