#include "platform/net/HttpDate.h"

#include <curl/curl.h>

#include <algorithm>

namespace {

/// Rewrites "GMT+08:00" as "+0800", the one form of an offset that libcurl reads.
std::string WithPlainOffset(std::string text) {
    const size_t sign = text.find_last_of("+-");
    if (sign == std::string::npos || sign + 6 != text.size() || text[sign + 3] != ':') {
        return text;
    }
    text.erase(sign + 3, 1);
    if (const size_t zone = text.find("GMT"); zone != std::string::npos) {
        text.erase(zone, 3);
    }
    return text;
}

} // namespace

std::int64_t ParseHttpDate(const std::string& text) {
    return std::max<std::int64_t>(0, curl_getdate(WithPlainOffset(text).c_str(), nullptr));
}
