#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>

namespace Server {

/// The signatures of the requests that have acted, so that a copy of one cannot act again. A
/// request is taken only while its stamp lies within the window around the service's clock, so a
/// signature is kept only as long as its stamp does.
class SpentSignatures {
public:
    /// How far a stamp may lie from the service's clock, either way, at the most. Generous: a
    /// player's clock may be minutes off, and a request may wait in line behind slow ones before
    /// it leaves. An operator may narrow the window, but not widen it.
    static constexpr std::int64_t MAX_WINDOW_SECONDS = 15 * 60;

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
