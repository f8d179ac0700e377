#include "platform/base/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>

namespace Clock {
namespace {

/// A frame, a millisecond and a second are all whole numbers of ticks, so nothing drifts.
constexpr double TICKS_PER_SECOND = 120'000;

std::atomic<bool> isVirtual = false;
std::atomic<std::int64_t> virtualTicks = 0;
/// Apart from the wall clock, so that choosing a new epoch does not move it.
std::atomic<std::int64_t> virtualMonotonicTicks = 0;

} // namespace

double Now() {
    if (isVirtual) {
        return static_cast<double>(virtualTicks) / TICKS_PER_SECOND;
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count();
}

double Monotonic() {
    if (isVirtual) {
        return static_cast<double>(virtualMonotonicTicks) / TICKS_PER_SECOND;
    }
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceStart).count();
}

void UseVirtual(double epoch) {
    virtualTicks = std::llround(epoch * TICKS_PER_SECOND);
    isVirtual = true;
}

void UseReal() {
    isVirtual = false;
}

bool IsVirtual() {
    return isVirtual;
}

void Advance(double seconds) {
    const std::int64_t ticks = std::llround(seconds * TICKS_PER_SECOND);
    virtualTicks += ticks;
    virtualMonotonicTicks += ticks;
}

} // namespace Clock
