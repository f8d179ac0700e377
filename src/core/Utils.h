#pragma once

#include "core/ItemDic.h"
#include "platform/base/Color.h"
#include "platform/base/DateTime.h"
#include "platform/base/Geometry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The main game's small calculations and text forms. The helpers that touch nodes are in
/// core/SceneUtils.h.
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

/// Where `num` belongs in a sorted list: before its equals in an increasing one, after them in a
/// decreasing one.
int IndexInOrder(int num, const std::vector<int>& list, bool increasing);

Cell PositionToGrid(float x, float y);
Vec2 GridToPosition(int gridX, int gridY);

/// 999, 1.2K, 3M, 1.5B; the decimal is cut, never rounded.
std::string SimplifyInt(int num);
/// The Chinese numeral of 0 to 99.
std::string IntToCn(int num);
/// hh:mm:ss.
std::string TimeToStr(int timeInt);
/// mm:ss, dropping whole hours.
std::string MinuteTimeToStr(int second);

/// Unix seconds, rounded to the nearest.
std::int64_t GetTimeStamp(DateTime current);
std::int64_t GetTimeStamp();
/// Unix seconds of an HTTP date; 0 when it cannot be read.
std::int64_t GMT2TimeStamp(std::string_view gmt);

std::string MD5EncryptByBytes(std::string_view bytes);
std::string MD5Encrypt(std::string_view strToEncrypt);

// The game service's "a:b|c:d" texts. The maps throw on a repeated key, an item without a colon
// and a bad number.
std::vector<std::string> JTokenToStrList(std::string_view token);
/// The id "GEM" stands for the account's gems.
ItemDic JTokenToItemDic(std::string_view token);
OrderedMap<std::string, int> JTokenToDic(std::string_view token);
OrderedMap<std::string, std::string> JTokenToStringDic(std::string_view token);

/// An opaque colour from parts between 0 and 255.
Color NormalizeRGB(int r, int g, int b);
/// Halfway between two colours, with the given opacity.
Color MixColor(Color a, Color b, float alpha);

} // namespace Deepward::Utils
