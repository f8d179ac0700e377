/*
 * Gathers the main game's general helpers: random draws, sorted lookup, grid and colour
 * conversion, display texts, time stamps, digests and the parsing of packed texts. The chance and
 * index functions all draw through Random. A packed text is split at '|' by JTokenToStrList, and
 * the dictionary forms then pass each item through ParsePairs, which differs between them only in
 * the two parsers it is given. A malformed pair ends in Fail and is not skipped.
 */
#include "core/Utils.h"

#include "config/ItemIds.h"
#include "platform/base/Digest.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/net/HttpDate.h"
#include "services/TimeStamps.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Deepward::Utils {
namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 3600;

// The last line reads the optional unchecked and relies on Fail not returning.
int ParseNumber(const std::string& text) {
    const std::optional<int> number = Strings::ParseInt(text);
    if (!number) {
        Fail("\"{}\" is not a whole number", text);
    }
    return *number;
}

// Lets a text name gems by word among numbered items, as in "GEM:5|12:3".
int ParseItemId(const std::string& text) {
    return text == "GEM" ? ItemIds::GEM : ParseNumber(text);
}

// Gives plain text the same signature as the other parsers, so ParsePairs can take it for keys or
// values.
std::string KeepText(const std::string& text) {
    return text;
}

template <class Key, class Value>
OrderedMap<Key, Value> ParsePairs(std::string_view token, Key (*parseKey)(const std::string&),
                                  Value (*parseValue)(const std::string&)) {
    OrderedMap<Key, Value> pairs;
    for (const std::string& item : JTokenToStrList(token)) {
        const std::vector<std::string> parts = Strings::Split(item, ':');
        // Parts after the second are not used.
        if (parts.size() < 2) {
            Fail("\"{}\" in \"{}\" is not a key and a value", item, token);
        }
        // A repeated key is an error, so neither value silently wins over the other.
        if (!pairs.emplace(parseKey(parts[0]), parseValue(parts[1])).second) {
            Fail("the key \"{}\" appears twice in \"{}\"", parts[0], token);
        }
    }
    return pairs;
}

} // namespace

int Random(int min, int max) {
    // Both ends count, hence the + 1. For a max of min - 1 there are 0 choices, the product is 0
    // and min comes out.
    const double choices = static_cast<double>(max) - min + 1;
    if (choices < 0) {
        throw std::invalid_argument(fmt::format("no number lies between {} and {}", min, max));
    }
    return static_cast<int>(min + std::floor(::Random::Value() * choices));
}

float RandomFloat(float min, float max, float accuracy) {
    // From 0 to 1 with an accuracy of 10, a whole number from 0 to 10 is drawn, and a 7 becomes
    // 0.7.
    const int steps = Random(static_cast<int>(min * accuracy), static_cast<int>(max * accuracy));
    return static_cast<float>(steps) / accuracy;
}

bool Chance(int value, int max) {
    // Chance(30, 100) draws 0 to 99, and 30 of those numbers lie below 30.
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
    int drawn = Random(1, sum);
    for (std::size_t index = 0; index < count; ++index) {
        // The draw is still at least 1 here, so an option of weight 0 cannot bring it to 0 and is
        // never picked.
        drawn -= chanceList[index];
        if (drawn <= 0) {
            return index;
        }
    }
    // Reached when all weights are 0: Random(1, 0) gives 1, and nothing lowers it.
    Log::Warning("Ramdom Switch Out Of Options");
    return 0;
}

// The list must be sorted in the direction given. An equal element counts as not before num when
// increasing, but as before it when decreasing: 20 gives 1 in {10, 20, 30} and 2 in {30, 20, 10}.
int IndexInOrder(int num, const std::vector<int>& list, bool increasing) {
    const auto comesBefore = [=](int other) { return increasing ? other < num : other >= num; };
    // The empty test comes first, because back() needs an element.
    if (list.empty() || comesBefore(list.back())) {
        return static_cast<int>(list.size());
    }
    return static_cast<int>(std::ranges::partition_point(list, comesBefore) - list.begin());
}

Cell PositionToGrid(float x, float y) {
    // Whole positions are the middles of cells: 1.6 and 2.4 both fall in cell 2.
    return {RoundToInt(x), RoundToInt(y)};
}

Vec2 GridToPosition(int gridX, int gridY) {
    return Cell{gridX, gridY}.ToVec2();
}

std::string SimplifyInt(int num) {
    constexpr std::array<std::pair<int, char>, 3> UNITS = {
        {{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1000, 'K'}}};
    for (const auto& [divisor, suffix] : UNITS) {
        if (num >= divisor) {
            // 3,040,000 leaves 40,000, which is 0 tenths, so the text is 3M and not 3.0M.
            const int tenth = num % divisor / (divisor / 10);
            return tenth > 0 ? fmt::format("{}.{}{}", num / divisor, tenth, suffix)
                             : fmt::format("{}{}", num / divisor, suffix);
        }
    }
    // Negative numbers also end here and are written in full.
    return std::to_string(num);
}

std::string IntToCn(int num) {
    constexpr std::array DIGITS = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    if (num < 10) {
        // at() throws for a negative number, as it does below for tens above 9.
        return DIGITS.at(num);
    }
    const int tens = num / 10;
    const int units = num % 10;
    return fmt::format("{}十{}", tens > 1 ? DIGITS.at(tens) : "", units > 0 ? DIGITS[units] : "");
}

std::string TimeToStr(int timeInt) {
    // Hours do not wrap at a day: 90000 gives 25:00:00.
    return fmt::format("{:02}:{}", timeInt / HOUR, MinuteTimeToStr(timeInt));
}

std::string MinuteTimeToStr(int second) {
    return fmt::format("{:02}:{:02}", second % HOUR / MINUTE, second % MINUTE);
}

std::int64_t GetTimeStamp(DateTime current) {
    // The leading :: is needed; without it the name would mean this namespace and the function
    // would call itself.
    return ::Utils::GetTimeStamp(current);
}

std::int64_t GetTimeStamp() {
    return GetTimeStamp(DateTime::Now());
}

std::int64_t GMT2TimeStamp(std::string_view gmt) {
    return ParseHttpDate(std::string(gmt));
}

std::string MD5EncryptByBytes(std::string_view bytes) {
    return Digest::Md5(bytes);
}

std::string MD5Encrypt(std::string_view strToEncrypt) {
    return MD5EncryptByBytes(strToEncrypt);
}

std::vector<std::string> JTokenToStrList(std::string_view token) {
    return Strings::Split(token, '|');
}

ItemDic JTokenToItemDic(std::string_view token) {
    return ParsePairs(token, ParseItemId, ParseNumber);
}

OrderedMap<std::string, int> JTokenToDic(std::string_view token) {
    return ParsePairs(token, KeepText, ParseNumber);
}

OrderedMap<std::string, std::string> JTokenToStringDic(std::string_view token) {
    return ParsePairs(token, KeepText, KeepText);
}

Color NormalizeRGB(int r, int g, int b) {
    // The casts keep the low eight bits, so a part of 256 would turn into 0.
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
            static_cast<std::uint8_t>(b)};
}

Color MixColor(Color a, Color b, float alpha) {
    return NormalizeRGB((a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2).Faded(alpha);
}

} // namespace Deepward::Utils
