/*
 * Turns counts into short display texts: a unit letter with at most one decimal for large numbers,
 * Chinese characters for small ones. Neither function keeps any state.
 */
#include "core/NumberTexts.h"

#include <array>
#include <fmt/core.h>
#include <utility>

namespace Deepward::Utils {

std::string SimplifyInt(int num) {
    constexpr std::array<std::pair<int, char>, 3> UNITS = {
        {{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1000, 'K'}}};
    for (const auto& [divisor, suffix] : UNITS) {
        if (num >= divisor) {
            // 1250 leaves 250, and 250 / 100 gives the 2 of 1.2K.
            const int tenth = num % divisor / (divisor / 10);
            return tenth > 0 ? fmt::format("{}.{}{}", num / divisor, tenth, suffix)
                             : fmt::format("{}{}", num / divisor, suffix);
        }
    }
    return std::to_string(num);
}

std::string IntToCn(int num) {
    constexpr std::array DIGITS = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    if (num < 10) {
        return DIGITS.at(num);
    }
    const int tens = num / 10;
    const int units = num % 10;
    // A leading one is left out: 10 gives 十, 15 gives 十五, 20 gives 二十.
    return fmt::format("{}十{}", tens > 1 ? DIGITS.at(tens) : "", units > 0 ? DIGITS[units] : "");
}

} // namespace Deepward::Utils
