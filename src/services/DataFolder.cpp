#include "services/DataFolder.h"

#include "platform/base/Files.h"
#include "services/ServiceSettings.h"

namespace DataFolder {

bool IsUnwritable(const HttpResponse& response) {
    return response.IsFinished() && response.status == Http::INSUFFICIENT_STORAGE &&
           !ServiceSettings::Instance().isShared;
}

std::string TextFor(const std::exception& error, const std::string& otherwise) {
    return Files::IsUnwritable(error) ? UNWRITABLE : otherwise;
}

std::string TextFor(const HttpResponse& response, const std::string& otherwise) {
    return IsUnwritable(response) ? UNWRITABLE : otherwise;
}

} // namespace DataFolder
