/*
 * Puts timer calls onto one Schedule shared by the whole program, which Tick runs. AddUpdate,
 * After and CallLater only choose the interval and repeat count for Add.
 */
#include "platform/base/Timers.h"

#include "platform/base/Schedule.h"

namespace Timers {
namespace {

Schedule& GetSchedule() {
    // Never freed: destructors of statics still remove their timers.
    static Schedule& schedule = *new Schedule;
    return schedule;
}

} // namespace

void Add(float interval, int repeat, const Action& callback) {
    // A callback that is already waiting gets new times instead of a second entry. A new one waits
    // a full interval before its first call.
    if (!GetSchedule().Rearm(callback, interval, repeat)) {
        GetSchedule().Add(callback, interval, interval, repeat);
    }
}

void AddUpdate(const Action& callback) {
    // Re-arming would skip this frame's call.
    if (!Exists(callback)) {
        Add(0, FOREVER, callback);
    }
}

void After(float seconds, const Action& callback) {
    Add(seconds, 1, callback);
}

void CallLater(const Action& callback) {
    Add(0, 1, callback);
}

bool Exists(const Action& callback) {
    return GetSchedule().Contains(callback);
}

void Remove(const Action& callback) {
    GetSchedule().Remove(callback);
}

void RemoveAllOf(const Object* owner) {
    GetSchedule().RemoveAllOf(*owner);
}

void Clear() {
    GetSchedule().Clear();
}

void Tick() {
    GetSchedule().Run();
}

} // namespace Timers
