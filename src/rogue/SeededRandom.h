#pragma once

#include <array>
#include <cstdint>

namespace Deepward {

/// Knuth's subtractive generator. A saved run holds only its map's seed, so the sequence must
/// never change. Every call consumes exactly one sample, whatever its range.
class SeededRandom {
public:
    explicit SeededRandom(std::int32_t seed);

    /// From 0 up to but not including `max`.
    int Next(int max) { return Next(0, max); }
    /// From `min` up to but not including `max`; `min` when they are equal.
    int Next(int min, int max);

private:
    static constexpr int LENGTH = 55;

    double Sample();

    /// Entry 0 is not used.
    std::array<std::int32_t, LENGTH + 1> state_{};
    int first_ = 0;
    int second_ = 21;
};

} // namespace Deepward
