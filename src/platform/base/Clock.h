#pragma once

/// The device's clocks. The driver and the tests replace them by virtual ones, which the
/// embedded service then shares. Safe to use from any thread.
namespace Clock {

/// Unix time in seconds.
double Now();
/// Seconds from the device's start, or for the virtual clock from the program's, so that a reading
/// less one of an earlier run is never more than the time that has passed between them. It never
/// goes back, as the wall clock may, and goes on while the game is paused.
double Monotonic();

/// From now on the clock stands at `epoch` and moves only by Advance.
void UseVirtual(double epoch);
void UseReal();
bool IsVirtual();
/// Moves the virtual clocks on; the frame loop does so each frame. Does nothing to the real ones.
void Advance(double seconds);

} // namespace Clock
