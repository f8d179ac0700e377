#pragma once

#include <cstdint>

/// Game time, which moves only with frames. Every frame is equally long.
namespace Time {

inline constexpr int FRAMES_PER_SECOND = 120;
inline constexpr float DELTA = 1.0F / FRAMES_PER_SECOND;
inline constexpr float FIXED_DELTA = 0.02F;

std::int64_t FrameCount();
/// Seconds of frames run so far.
double Elapsed();
/// How many frames it takes for that many seconds to pass; at least one.
std::int64_t FramesIn(double seconds);

/// The frame loop calls this at the start of each frame.
void NextFrame();
void Reset();

} // namespace Time
