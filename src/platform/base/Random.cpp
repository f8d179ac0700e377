/*
 * Draws from a single engine, so the order of calls decides what each caller gets for a given
 * seed.
 */
#include "platform/base/Random.h"

#include <random>

namespace Random {
namespace {

// The standard's distributions differ between libraries; its engines do not.
std::mt19937_64& Engine() {
    static std::mt19937_64 engine(std::random_device{}());
    return engine;
}

} // namespace

void Seed(std::uint64_t seed) {
    Engine().seed(seed);
}

int Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first, since the span may exceed int: from -2000000000 to 2000000000 is 4000000000.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Engine()() % count));
}

float Range(float min, float max) {
    return min + static_cast<float>(Value()) * (max - min);
}

double Value() {
    constexpr int SPARE_BITS = 11;
    // The 64 - 11 = 53 bits kept fit a double exactly, so the result never rounds up to 1.
    return static_cast<double>(Engine()() >> SPARE_BITS) * 0x1p-53;
}

} // namespace Random
