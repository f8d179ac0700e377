#pragma once

#include <cstdint>
#include <string>

/// Unix seconds of a date as HTTP headers write it, in GMT or with a numeric offset. An unreadable
/// text gives 0.
std::int64_t ParseHttpDate(const std::string& text);
