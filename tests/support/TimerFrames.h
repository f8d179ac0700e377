#pragma once

/// Runs the clocks and the timer service for a while, for tests of rules that need no screen.
void RunTimers(double seconds);
