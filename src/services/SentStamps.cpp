#include "services/SentStamps.h"

SentStamps::SentStamps(double memorySeconds, std::size_t capacity)
    : memorySeconds_(memorySeconds), capacity_(capacity) {}

std::int64_t SentStamps::Take(std::size_t likeness, std::int64_t now, double monotonic) {
    while (!sent_.empty() &&
           (sent_.size() >= capacity_ || sent_.front().at < monotonic - memorySeconds_)) {
        taken_.erase(sent_.front().stamp);
        sent_.pop_front();
    }
    Stamp stamp{likeness, now};
    while (taken_.contains(stamp)) {
        ++stamp.second;
    }
    taken_.insert(stamp);
    sent_.push_back({monotonic, stamp});
    return stamp.second;
}

std::size_t SentStamps::StampHash::operator()(const Stamp& stamp) const {
    // The likeness is a hash already.
    return stamp.likeness + static_cast<std::size_t>(stamp.second);
}
