#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>

namespace Server {

/// The signatures of the requests that have acted, so that a copy of one cannot act again. A
/// request is taken only while its stamp lies within the window around the service's clock, so a
/// signature is kept only as long as its stamp does. The window is MAX_STAMP_WINDOW_SECONDS at
/// the most.
class SpentSignatures {
public:
    explicit SpentSignatures(std::int64_t windowSeconds) : windowSeconds_(windowSeconds) {}

    bool IsFresh(std::int64_t stamp, std::int64_t now) const {
        return stamp >= now - windowSeconds_ && stamp <= now + windowSeconds_;
    }

    bool Contains(std::int64_t stamp, const std::string& signature) const {
        return spent_.contains({stamp, signature});
    }

    /// Also forgets the signatures whose stamps are no longer fresh.
    void Add(std::int64_t stamp, std::string signature, std::int64_t now);

private:
    std::int64_t windowSeconds_;
    /// In the order of their stamps, so that the stale ones lie at the ends.
    std::set<std::pair<std::int64_t, std::string>> spent_;
};

} // namespace Server
