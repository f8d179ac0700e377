#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <unordered_set>

/// The stamps given to the requests sent lately, so that no request goes out twice with one stamp,
/// whichever way the device's clock moves. Two requests are alike when they share a likeness: the
/// service takes a signed request once, and only the stamp tells two alike ones apart.
///
/// What is remembered is forgotten by the monotonic clock, which a device's clock set back or on
/// does not move: the service may hold a request for as long as its stamp lies within its window
/// of the service's clock, either way, whatever the device's clock says meanwhile.
class SentStamps {
public:
    /// Remembers each stamp for `memorySeconds` of the monotonic clock, and at most `capacity` of
    /// them: the oldest are forgotten first.
    SentStamps(double memorySeconds, std::size_t capacity);

    /// Gives a request of this likeness the second `now` (Unix seconds), or the first after it that
    /// none of its likeness has, and remembers it; `monotonic` is the monotonic clock. A second
    /// left free behind a later one after the clock was set back is given first, so that the stamp
    /// lies as near the clock as it can, and so within the service's window if the clock is.
    std::int64_t Take(std::size_t likeness, std::int64_t now, double monotonic);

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

    double memorySeconds_;
    std::size_t capacity_;
    /// In the order of sending, so that those to forget lie at the front.
    std::deque<Sent> sent_;
    std::unordered_set<Stamp, StampHash> taken_;
};
