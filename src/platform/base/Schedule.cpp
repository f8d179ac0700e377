/*
 * Runs callbacks at set frames, with delays and intervals turned from time into frames on entry.
 * Other methods only mark entries as removed, and Run drops them after its walk, so a callback may
 * add or remove timers while it runs.
 */
#include "platform/base/Schedule.h"

#include "platform/base/Log.h"
#include "platform/base/Time.h"

#include <algorithm>

// Does not look for an equal callback, so adding one twice makes two entries; Rearm changes an
// existing one.
void Schedule::Add(const Action& callback, float delay, float interval, int repeat) {
    entries_.push_back(
        {callback, Time::FrameCount() + Time::FramesIn(delay), Time::FramesIn(interval), repeat});
}

bool Schedule::Rearm(const Action& callback, float interval, int repeat) {
    for (Entry& entry : entries_) {
        if (!entry.removed && entry.callback == callback) {
            entry.intervalFrames = Time::FramesIn(interval);
            // The wait starts over from the current frame, whatever was left of the old one.
            entry.dueFrame = Time::FrameCount() + entry.intervalFrames;
            entry.repeat = repeat;
            return true;
        }
    }
    return false;
}

bool Schedule::Contains(const Action& callback) const {
    return std::ranges::any_of(
        entries_, [&](const Entry& entry) { return !entry.removed && entry.callback == callback; });
}

void Schedule::Remove(const Action& callback) {
    for (Entry& entry : entries_) {
        entry.removed = entry.removed || entry.callback == callback;
    }
}

void Schedule::RemoveAllOf(const Object& owner) {
    for (Entry& entry : entries_) {
        entry.removed = entry.removed || entry.callback.Id().IsOwnedBy(owner);
    }
}

void Schedule::Clear() {
    for (Entry& entry : entries_) {
        entry.removed = true;
        entry.callback = nullptr;
    }
}

void Schedule::Run() {
    // Entries are only marked while the walk lasts, and new ones are not due yet.
    for (Entry& entry : entries_) {
        if (entry.removed || entry.dueFrame > Time::FrameCount()) {
            continue;
        }
        // Counted from this frame, not the one it was due: due at 10 but run at 12, an interval of
        // 5 leads to 17. It is set before the call so that a Rearm from the callback is not
        // overwritten.
        entry.dueFrame = Time::FrameCount() + entry.intervalFrames;
        // A repeat of 2 runs twice, marked as removed before the second call; zero or less sets no
        // limit.
        if (entry.repeat > 0) {
            entry.removed = --entry.repeat == 0;
        }
        // An exception from one timer is logged, and the walk goes on to the rest.
        Log::Guard("Timer", entry.callback);
    }
    entries_.remove_if([](const Entry& entry) { return entry.removed || !entry.callback; });
}
