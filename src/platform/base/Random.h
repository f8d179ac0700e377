#pragma once

#include <cstdint>

/// The games' one source of chance; the driver and the tests seed it. Main thread only.
namespace Random {

void Seed(std::uint64_t seed);

/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);
/// In [0, 1).
double Value();

} // namespace Random
