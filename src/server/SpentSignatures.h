#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>

namespace Server {

/// The signatures of the requests that have acted, so that a copy of one cannot act again. A
/// request is taken only while its stamp lies within the window around the service's clock, and
/// a signature is held for STAMP_HOLD_SECONDS of the monotonic clock after its request acted: as
/// long as the stamp can stay fresh on a clock that runs on. The window is
/// MAX_STAMP_WINDOW_SECONDS at the most.
class SpentSignatures {
public:
    explicit SpentSignatures(std::int64_t windowSeconds) : windowSeconds_(windowSeconds) {}

    bool IsFresh(std::int64_t stamp, std::int64_t now) const {
        return stamp >= now - windowSeconds_ && stamp <= now + windowSeconds_;
    }

    /// Whether a request of this stamp and signature acted within the hold before `monotonic`.
    bool Contains(std::int64_t stamp, const std::string& signature, double monotonic) const;

    /// Also forgets the signatures held for longer than the hold. `monotonic` never goes back.
    void Add(std::int64_t stamp, std::string signature, double monotonic);

private:
    using Key = std::pair<std::int64_t, std::string>;

    std::int64_t windowSeconds_;
    /// When each acted.
    std::map<Key, double> spent_;
    /// In the order in which they acted, so that those to forget lie at the front.
    std::deque<std::pair<double, Key>> order_;
};

} // namespace Server
