/*
 * Turns a DateTime or an HTTP date into whole Unix seconds and keeps no state.
 */
#include "services/TimeStamps.h"

#include "platform/net/HttpDate.h"

#include <cmath>

namespace Utils {

std::int64_t GetTimeStamp(DateTime current) {
    return std::llrint(current.SecondsSince({}));
}

std::int64_t GMT2TimeStamp(const std::string& gmt) {
    return ParseHttpDate(gmt);
}

} // namespace Utils
