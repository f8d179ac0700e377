#pragma once

#include <cstddef>
#include <vector>

/// The main game's random draws, in the forms its rules are written in.
namespace Deepward::Utils {

/// Both ends included. A `max` of `min` - 1 gives `min`; a smaller one throws.
int Random(int min, int max);
/// In steps of 1 / `accuracy`.
float RandomFloat(float min, float max, float accuracy);
/// True `value` times out of `max`.
bool Chance(int value, int max);
/// Whether a draw from 0 to `max` - 1, in steps of 1 / `accuracy`, is below `value`.
bool Chance(float value, float max, float accuracy);
/// The index of one of `count` options, drawn by weight; 0 when all weights are 0.
std::size_t RandomIndex(std::size_t count, const std::vector<int>& chanceList);

template <class T>
T RandomSwitch(const std::vector<T>& optionList, const std::vector<int>& chanceList) {
    return optionList.at(RandomIndex(optionList.size(), chanceList));
}
template <class T>
T RandomSwitch(const std::vector<T>& optionList) {
    return RandomSwitch(optionList, std::vector<int>(optionList.size(), 1));
}

} // namespace Deepward::Utils
