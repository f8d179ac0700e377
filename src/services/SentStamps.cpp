/*
 * Hands out stamps and holds each in two places: a deque in order of age, for forgetting, and a
 * set, for looking up what is taken. Whatever enters or leaves one must do so in the other. Take
 * and Remembered first forget what is due, and Restore fills both from an earlier run.
 */
#include "services/SentStamps.h"

#include <algorithm>
#include <limits>

SentStamps::SentStamps(double memorySeconds, std::size_t capacity, std::int64_t reach)
    : memorySeconds_(memorySeconds), capacity_(capacity), reach_(reach) {}

SentStamps::Given SentStamps::Take(std::uint64_t likeness, std::int64_t now, double monotonic) {
    Forget(monotonic);
    // Above 0 when anything is left, as Forget has dropped all that was due. With a memory of 60,
    // a front stamp at 100 and the clock at 130, it is 30.
    const double untilForgotten = sent_.empty() ? 0 : sent_.front().at + memorySeconds_ - monotonic;
    // Forgetting a stamp early might give again one that the service still holds.
    if (sent_.size() >= capacity_) {
        return {.wait = untilForgotten};
    }
    const std::optional<std::int64_t> nearest = NearestFree(likeness, now);
    if (!nearest) {
        return {.wait = std::min(untilForgotten, UntilInReachOfFree(likeness, now))};
    }
    taken_.insert({likeness, *nearest});
    sent_.push_back({.likeness = likeness, .second = *nearest, .givenAt = now, .at = monotonic});
    return {.stamp = nearest};
}

std::vector<SentStamps::Sent> SentStamps::Remembered(double monotonic) {
    Forget(monotonic);
    return {sent_.begin(), sent_.end()};
}

void SentStamps::Restore(std::span<const Sent> earlier, std::int64_t now, double monotonic) {
    // It held no more than the last, as it forgot in the order given.
    const std::span<const Sent> last = earlier.last(std::min(earlier.size(), capacity_));
    std::vector<const Sent*> kept;
    // Going from the newest back keeps the last of each double. Two entries for one stamp would
    // let the first forgotten free it in the set too early.
    std::unordered_set<Stamp, StampHash> seen;
    for (auto sent = last.rbegin(); sent != last.rend(); ++sent) {
        if (seen.insert({sent->likeness, sent->second}).second) {
            kept.push_back(&*sent);
        }
    }
    double lastAt = -std::numeric_limits<double>::infinity();
    for (auto sent = kept.rbegin(); sent != kept.rend(); ++sent) {
        const double byClock = static_cast<double>(now) - static_cast<double>((*sent)->givenAt);
        // With `at` 500 and this clock at 5, the difference is -495, so no time counts as passed
        // and the stamp is held for the full memory.
        const double passed = std::max(0.0, std::min(byClock, monotonic - (*sent)->at));
        if (passed >= memorySeconds_) {
            continue;
        }
        // Those to forget must lie at the front: one is rather held longer than forgotten early.
        lastAt = std::max(lastAt, monotonic - passed);
        taken_.insert({(*sent)->likeness, (*sent)->second});
        sent_.push_back({**sent});
        sent_.back().at = lastAt;
    }
}

void SentStamps::Forget(double monotonic) {
    while (!sent_.empty() && sent_.front().at + memorySeconds_ <= monotonic) {
        taken_.erase({sent_.front().likeness, sent_.front().second});
        sent_.pop_front();
    }
}

std::optional<std::int64_t> SentStamps::NearestFree(std::uint64_t likeness,
                                                    std::int64_t now) const {
    for (std::int64_t distance = 0; distance <= reach_; ++distance) {
        // For a clock of 100 the order is 100, 101, 99, 102, 98.
        for (const std::int64_t second : {now + distance, now - distance}) {
            if (IsFree(likeness, second)) {
                return second;
            }
        }
    }
    return std::nullopt;
}

bool SentStamps::IsFree(std::uint64_t likeness, std::int64_t second) const {
    return !taken_.contains({likeness, second});
}

double SentStamps::UntilInReachOfFree(std::uint64_t likeness, std::int64_t now) const {
    // With now 100, reach 2 and all up to 103 taken, 104 is the first free, and the wait is 104 -
    // 102 = 2.
    std::int64_t free = now + reach_ + 1;
    while (!IsFree(likeness, free)) {
        ++free;
    }
    return static_cast<double>(free - (now + reach_));
}

std::size_t SentStamps::StampHash::operator()(const Stamp& stamp) const {
    // The likeness is a digest already.
    return static_cast<std::size_t>(stamp.likeness + static_cast<std::uint64_t>(stamp.second));
}
