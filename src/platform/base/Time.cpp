#include "platform/base/Time.h"

#include <algorithm>
#include <cmath>

namespace Time {
namespace {

std::int64_t frameCount = 0;

} // namespace

std::int64_t FrameCount() {
    return frameCount;
}

double Elapsed() {
    return static_cast<double>(frameCount) / FRAMES_PER_SECOND;
}

std::int64_t FramesIn(double seconds) {
    // 0.1F is a hair above a tenth, and must still mean 12 frames.
    constexpr double TOLERANCE = 1e-3;
    constexpr double NEVER = 1e15;
    const double frames = std::ceil(seconds * FRAMES_PER_SECOND - TOLERANCE);
    return frames >= 1 ? static_cast<std::int64_t>(std::min(frames, NEVER)) : 1;
}

void NextFrame() {
    ++frameCount;
}

void Reset() {
    frameCount = 0;
}

} // namespace Time
