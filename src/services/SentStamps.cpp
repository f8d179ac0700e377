#include "services/SentStamps.h"

SentStamps::SentStamps(double memorySeconds, std::size_t capacity, std::int64_t reach)
    : memorySeconds_(memorySeconds), capacity_(capacity), reach_(reach) {}

SentStamps::Given SentStamps::Take(std::size_t likeness, std::int64_t now, double monotonic) {
    Forget(monotonic);
    Given given{.stamp = now, .wait = 0};
    if (const std::optional<std::int64_t> nearest = NearestFree(likeness, now)) {
        given.stamp = *nearest;
    } else {
        given.stamp = now + reach_ + 1;
        while (!IsFree(likeness, given.stamp)) {
            ++given.stamp;
        }
        given.wait = given.stamp - (now + reach_);
    }
    taken_.insert({likeness, given.stamp});
    // Counted from its leaving.
    sent_.push_back({monotonic + static_cast<double>(given.wait), {likeness, given.stamp}});
    return given;
}

void SentStamps::Forget(double monotonic) {
    while (!sent_.empty() &&
           (sent_.size() >= capacity_ || sent_.front().at < monotonic - memorySeconds_)) {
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

std::size_t SentStamps::StampHash::operator()(const Stamp& stamp) const {
    // The likeness is a hash already.
    return stamp.likeness + static_cast<std::size_t>(stamp.second);
}
