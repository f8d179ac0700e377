/*
 * Turns seconds into whole frames, each advancing the clock by one DELTA before timers tick and
 * the graveyard clears.
 */
#include "support/TimerFrames.h"

#include "platform/base/Clock.h"
#include "platform/base/Graveyard.h"
#include "platform/base/Time.h"
#include "platform/base/Timers.h"

void RunTimers(double seconds) {
    for (auto frames = Time::FramesIn(seconds); frames > 0; --frames) {
        Time::NextFrame();
        Clock::Advance(Time::DELTA);
        Timers::Tick();
        Graveyard::Clear();
    }
}
