#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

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
    Given Take(std::uint64_t likeness, std::int64_t now, double monotonic);

    /// A stamp remembered, as a run of the game hands it to the next one.
    struct Sent {
        std::uint64_t likeness = 0;
        std::int64_t second = 0;
        /// The device's clock when it was given, in Unix seconds.
        std::int64_t givenAt = 0;
        /// The monotonic clock of the run that hands it on, when it was given, or a little later.
        double at = 0;

        bool operator==(const Sent&) const = default;
    };

    /// Those remembered at `monotonic`, in the order in which they were given.
    std::vector<Sent> Remembered(double monotonic);

    /// Before anything is taken, takes on what an earlier run remembered, in the order given, at
    /// `now` (Unix seconds) and `monotonic` of this run. Neither clock is sure to go on across
    /// runs, so each stamp is held for the memory less the time that has surely passed since it
    /// was given: the lesser that the two clocks tell, and none when either tells none. The
    /// device's clock may have been set on meanwhile; a monotonic clock counts from the device's
    /// start or from the run's, and no faster than time passes, so it never tells more. Of those
    /// handed on, the earlier run can have remembered only the last `capacity`, and of a stamp
    /// given twice the last.
    void Restore(std::span<const Sent> earlier, std::int64_t now, double monotonic);

    std::size_t Size() const { return sent_.size(); }

private:
    struct Stamp {
        std::uint64_t likeness;
        std::int64_t second;

        bool operator==(const Stamp&) const = default;
    };
    struct StampHash {
        std::size_t operator()(const Stamp& stamp) const;
    };

    void Forget(double monotonic);
    /// Within reach of `now`; none when all are taken.
    std::optional<std::int64_t> NearestFree(std::uint64_t likeness, std::int64_t now) const;
    bool IsFree(std::uint64_t likeness, std::int64_t second) const;
    /// Seconds until the clock has come within reach of the first free second after those within
    /// reach of `now`.
    double UntilInReachOfFree(std::uint64_t likeness, std::int64_t now) const;

    double memorySeconds_;
    std::size_t capacity_;
    std::int64_t reach_;
    /// In the order of sending, so that those to forget lie at the front.
    std::deque<Sent> sent_;
    std::unordered_set<Stamp, StampHash> taken_;
};
