/*
 * Generates a repeatable number sequence from a seed by subtraction. The constructor fills and
 * mixes a table; each Sample subtracts two of its entries and stores the result back, so the order
 * of calls matters.
 */
#include "rogue/SeededRandom.h"

#include <cstdlib>
#include <limits>

namespace Deepward {
namespace {

constexpr std::int32_t MODULUS = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t GOLDEN_DIGITS = 161803398;
constexpr int WARM_UP_ROUNDS = 4;

/// Wraps at 32 bits, which a seed above GOLDEN_DIGITS can bring about.
std::int32_t Difference(std::int32_t a, std::int32_t b) {
    const auto difference = static_cast<std::int32_t>(std::int64_t{a} - b);
    // For example, 3 - 5 gives -2, which becomes 2147483645.
    return difference < 0 ? difference + MODULUS : difference;
}

} // namespace

SeededRandom::SeededRandom(std::int32_t seed) {
    // The lowest 32-bit integer has no positive counterpart, so std::abs must not see it.
    std::int32_t previous = GOLDEN_DIGITS - (seed < -MODULUS ? MODULUS : std::abs(seed));
    std::int32_t next = 1;
    state_[LENGTH] = previous;
    for (int i = 1; i < LENGTH; ++i) {
        std::int32_t& entry = state_[21 * i % LENGTH];
        entry = next;
        next = Difference(previous, next);
        previous = entry;
    }
    for (int round = 0; round < WARM_UP_ROUNDS; ++round) {
        for (int i = 1; i <= LENGTH; ++i) {
            state_[i] = Difference(state_[i], state_[1 + (i + 30) % LENGTH]);
        }
    }
}

double SeededRandom::Sample() {
    // Both indices cycle through 1 to LENGTH; entry 0 stays unused.
    first_ = first_ % LENGTH + 1;
    second_ = second_ % LENGTH + 1;
    const std::int32_t value = Difference(state_[first_], state_[second_]);
    // Keeps the sample below 1, so Next cannot return max when max is above min.
    state_[first_] = value == MODULUS ? MODULUS - 1 : value;
    return state_[first_] * (1.0 / MODULUS);
}

int SeededRandom::Next(int min, int max) {
    return min + static_cast<int>(Sample() * (max - min));
}

} // namespace Deepward
