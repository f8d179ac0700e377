#pragma once

namespace Deepward {

/// A count beside the limit or total that it is shown against.
struct CountInfo {
    int count = 0;
    int limit = 0;

    bool IsOverLimit() const { return count > limit; }
    bool operator==(const CountInfo&) const = default;
};

} // namespace Deepward
