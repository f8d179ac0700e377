/*
 * Draws numbers, chances and weighted indices. Every draw ends in Random, which scales one value
 * of the platform's generator to the range asked for.
 */
#include "core/RandomDraws.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"

#include <cmath>
#include <fmt/core.h>
#include <stdexcept>

namespace Deepward::Utils {

int Random(int min, int max) {
    // Counted in double, because the width of a range can exceed what an int holds.
    const double choices = static_cast<double>(max) - min + 1;
    if (choices < 0) {
        throw std::invalid_argument(fmt::format("no number lies between {} and {}", min, max));
    }
    return static_cast<int>(min + std::floor(::Random::Value() * choices));
}

float RandomFloat(float min, float max, float accuracy) {
    const int steps = Random(static_cast<int>(min * accuracy), static_cast<int>(max * accuracy));
    return static_cast<float>(steps) / accuracy;
}

bool Chance(int value, int max) {
    return Random(0, max - 1) < value;
}

bool Chance(float value, float max, float accuracy) {
    return RandomFloat(0, max - 1, accuracy) < value;
}

std::size_t RandomIndex(std::size_t count, const std::vector<int>& chanceList) {
    int sum = 0;
    for (std::size_t index = 0; index < count; ++index) {
        sum += chanceList.at(index);
    }
    // With weights 2, 3 and 5 the draw lies in 1 to 10. A 4 drops to 2 after the first weight and
    // to -1 after the second, so index 1 is returned.
    int drawn = Random(1, sum);
    for (std::size_t index = 0; index < count; ++index) {
        drawn -= chanceList[index];
        if (drawn <= 0) {
            return index;
        }
    }
    Log::Warning("Ramdom Switch Out Of Options");
    return 0;
}

} // namespace Deepward::Utils
