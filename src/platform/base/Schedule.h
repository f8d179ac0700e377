#pragma once

#include "platform/base/Callback.h"

#include <cstdint>
#include <list>

/// Calls that fall due at frames to come, run in the order they were added.
class Schedule {
public:
    /// A `repeat` of 0 never ends.
    void Add(const Action& callback, float delay, float interval, int repeat);
    /// Gives a waiting call new times; false when it is not waiting.
    bool Rearm(const Action& callback, float interval, int repeat);
    bool Contains(const Action& callback) const;
    void Remove(const Action& callback);
    void RemoveAllOf(const Object& owner);
    void Clear();

    /// Runs what is due; an exception is logged.
    void Run();

private:
    struct Entry {
        Action callback;
        std::int64_t dueFrame;
        std::int64_t intervalFrames;
        int repeat;
        bool removed = false;
    };

    std::list<Entry> entries_;
};
