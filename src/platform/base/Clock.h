#pragma once

/// The device's wall clock. The driver and the tests replace it by a virtual one, which the
/// embedded service then shares. Safe to use from any thread.
namespace Clock {

/// Unix time in seconds.
double Now();

/// From now on the clock stands at `epoch` and moves only by Advance.
void UseVirtual(double epoch);
void UseReal();
bool IsVirtual();
/// Moves a virtual clock on; the frame loop does so each frame. Does nothing to the real one.
void Advance(double seconds);

} // namespace Clock
