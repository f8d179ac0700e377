#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_set>

/// The stamps given to the requests sent lately, so that no request goes out twice with one stamp,
/// whichever way the device's clock moves. Two requests are alike when they share a likeness: the
/// service takes some requests once, and only the stamp tells two alike ones apart. A request is
/// stamped as it leaves, so that its stamp cannot go stale while it waits in line.
///
/// What is remembered is forgotten by the monotonic clock, which a device's clock set back or on
/// does not move: the service holds a request that it took for a span of its own monotonic clock
/// (STAMP_HOLD_SECONDS), whatever its clock or the device's says meanwhile, and takes it within a
/// time-out of its leaving.
class SentStamps {
public:
    /// Remembers each stamp for `memorySeconds` of the monotonic clock, and at most `capacity` of
    /// them. A stamp lies `reach` seconds from the clock at most, either way.
    SentStamps(double memorySeconds, std::size_t capacity, std::int64_t reach);

    /// A stamp for a request that leaves now, or how long it must wait for one.
    struct Given {
        /// Unix seconds; none when it must wait.
        std::optional<std::int64_t> stamp;
        /// Seconds of the monotonic clock after which to ask again, when there is no stamp.
        double wait = 0;
    };

    /// Gives a request of this likeness, as it leaves, the second nearest `now` (Unix seconds)
    /// that none of its likeness has, and remembers it; the later one of two as near. `monotonic`
    /// is the monotonic clock. When every second within reach is taken, or the memory is full, it
    /// gives none, and a wait until one may be free: until the clock has come within reach of a
    /// free second, or a stamp is forgotten.
    Given Take(std::size_t likeness, std::int64_t now, double monotonic);

    std::size_t Size() const { return sent_.size(); }

private:
    struct Stamp {
        std::size_t likeness;
        std::int64_t second;

        bool operator==(const Stamp&) const = default;
    };
    struct StampHash {
        std::size_t operator()(const Stamp& stamp) const;
    };
    struct Sent {
        double at;
        Stamp stamp;
    };

    void Forget(double monotonic);
    /// Within reach of `now`; none when all are taken.
    std::optional<std::int64_t> NearestFree(std::size_t likeness, std::int64_t now) const;
    bool IsFree(std::size_t likeness, std::int64_t second) const;
    /// Seconds until the clock has come within reach of the first free second after those within
    /// reach of `now`.
    double UntilInReachOfFree(std::size_t likeness, std::int64_t now) const;

    double memorySeconds_;
    std::size_t capacity_;
    std::int64_t reach_;
    /// In the order of sending, so that those to forget lie at the front.
    std::deque<Sent> sent_;
    std::unordered_set<Stamp, StampHash> taken_;
};
