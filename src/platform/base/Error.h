#pragma once

#include <fmt/core.h>
#include <stdexcept>

/// Throws a std::runtime_error with a formatted text.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> text, Args&&... args) {
    throw std::runtime_error(fmt::vformat(text, fmt::make_format_args(args...)));
}
