#include "services/SentStamps.h"

#include <algorithm>

SentStamps::SentStamps(double memorySeconds, std::size_t capacity, std::int64_t reach)
    : memorySeconds_(memorySeconds), capacity_(capacity), reach_(reach) {}

SentStamps::Given SentStamps::Take(std::size_t likeness, std::int64_t now, double monotonic) {
    Forget(monotonic);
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
    sent_.push_back({monotonic, {likeness, *nearest}});
    return {.stamp = nearest};
}

void SentStamps::Forget(double monotonic) {
    while (!sent_.empty() && sent_.front().at + memorySeconds_ <= monotonic) {
        taken_.erase(sent_.front().stamp);
        sent_.pop_front();
    }
}

std::optional<std::int64_t> SentStamps::NearestFree(std::size_t likeness, std::int64_t now) const {
    for (std::int64_t distance = 0; distance <= reach_; ++distance) {
        for (const std::int64_t second : {now + distance, now - distance}) {
            if (IsFree(likeness, second)) {
                return second;
            }
        }
    }
    return std::nullopt;
}

bool SentStamps::IsFree(std::size_t likeness, std::int64_t second) const {
    return !taken_.contains({likeness, second});
}

double SentStamps::UntilInReachOfFree(std::size_t likeness, std::int64_t now) const {
    std::int64_t free = now + reach_ + 1;
    while (!IsFree(likeness, free)) {
        ++free;
    }
    return static_cast<double>(free - (now + reach_));
}

std::size_t SentStamps::StampHash::operator()(const Stamp& stamp) const {
    // The likeness is a hash already.
    return stamp.likeness + static_cast<std::size_t>(stamp.second);
}
