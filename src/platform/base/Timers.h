#pragma once

#include "platform/base/Callback.h"

/// The timer service. There is one timer per callback: adding it again re-arms it. Timers outlive
/// scenes but not their owner, may be added and removed from inside a timer, and stay registered
/// when they throw (the error is logged). None runs in the frame in which it was added.
namespace Timers {

inline constexpr int FOREVER = 0;

/// Calls back every `interval` seconds, `repeat` times.
void Add(float interval, int repeat, const Action& callback);
/// Calls back every frame.
void AddUpdate(const Action& callback);
/// Calls back once, after a delay.
void After(float seconds, const Action& callback);
/// Calls back once, in the next frame.
void CallLater(const Action& callback);

bool Exists(const Action& callback);
void Remove(const Action& callback);
void RemoveAllOf(const Object* owner);
void Clear();

/// The frame loop calls this once a frame, after Time::NextFrame.
void Tick();

} // namespace Timers
