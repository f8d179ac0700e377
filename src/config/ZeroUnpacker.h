#pragma once

#include <string>
#include <string_view>

namespace ConfigRecords {

/// Expands a table file, in which every group of eight bytes has had its zeros dropped.
class ZeroUnpacker {
public:
    /// Throws when the input ends inside a group.
    std::string unpack(std::string_view packed);

private:
    void CopyRun(std::string_view& input);
    void ExpandGroup(unsigned mask, std::string_view& input);

    std::string buffer_;
};

} // namespace ConfigRecords
