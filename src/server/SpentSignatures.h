#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace Server {

/// The requests that have acted, so that a copy of one cannot act again. A request is taken only
/// while its stamp lies within the window around the service's clock, and it is held for
/// STAMP_HOLD_SECONDS of the monotonic clock after it acted: as long as the stamp can stay fresh
/// on a clock that runs on. The window is MAX_STAMP_WINDOW_SECONDS at the most.
///
/// Whoever has an app key can send thousands of such requests a second, so each is held small and
/// their number is bounded. A request is held as a digest of its stamp and signature under a key of
/// this run, which nobody can aim two requests at, and the time it acted: in a line in the order in
/// which they acted, whose front is forgotten as its hold ends, and in an index by digest. Once as
/// many are held as the bound allows, another request that acts once must wait for the oldest to
/// be forgotten: neither does the memory grow nor is a request forgotten early.
class SpentSignatures {
public:
    /// So that a place in the line fits the index, and a slip of the operator asks for no more
    /// than a few gigabytes.
    static constexpr std::size_t MAX_CAPACITY = 100'000'000;
    /// The most that one held request takes, its line's entry and its share of the index.
    static constexpr std::size_t MAX_BYTES_PER_REQUEST = 64;

    SpentSignatures(std::int64_t windowSeconds, std::size_t capacity);

    bool IsFresh(std::int64_t stamp, std::int64_t now) const {
        return stamp >= now - windowSeconds_ && stamp <= now + windowSeconds_;
    }

    /// Whether a request of this stamp and signature acted within the hold before `monotonic`.
    bool Contains(std::int64_t stamp, const std::string& signature, double monotonic) const;

    /// Forgets the requests held for longer than the hold before `monotonic`, and tells whether
    /// another can be held.
    bool HasRoom(double monotonic);

    /// Holds a request that acted at `monotonic`, which never goes back, and which HasRoom has
    /// just found room for. One already held keeps its time.
    void Add(std::int64_t stamp, const std::string& signature, double monotonic);

    std::size_t Size() const { return held_.size(); }

private:
    using KeyedDigest = std::array<std::uint64_t, 2>;
    /// A place in the line, counted from the first request ever held, modulo PLACES.
    using Place = std::uint32_t;

    struct Held {
        KeyedDigest digest;
        double actedAt;
    };

    static constexpr Place PLACES = Place{1} << 31;
    static constexpr Place EMPTY = ~Place{0};

    KeyedDigest DigestOf(std::int64_t stamp, const std::string& signature) const;
    const Held& At(Place place) const;
    std::size_t Home(const KeyedDigest& digest) const;
    /// The index's slot that holds the request of this digest, if any.
    std::optional<std::size_t> Find(const KeyedDigest& digest) const;
    void Index(Place place);
    void Unindex(std::size_t slot);
    /// Builds the index anew with that many slots, a power of two.
    void Reindex(std::size_t slots);

    std::int64_t windowSeconds_;
    std::size_t capacity_;
    std::string key_;
    /// In the order in which they acted, so that those to forget lie at the front.
    std::deque<Held> held_;
    /// The place of the front of the line.
    std::uint64_t front_ = 0;
    /// Open addressing, probed a slot at a time: each slot is EMPTY or a place in the line.
    std::vector<Place> slots_;
};

} // namespace Server
