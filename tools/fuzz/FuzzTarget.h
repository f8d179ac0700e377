#pragma once

#include <cstdint>
#include <string_view>

/// Each fuzzer defines this. A crash, a sanitizer's report or an escaping exception is a finding.
static void Fuzz(std::string_view input);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t count) {
    Fuzz({reinterpret_cast<const char*>(bytes), count});
    return 0;
}
