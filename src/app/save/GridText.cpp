/*
 * Packs grids of grades and flags into hexadecimal digits and unpacks them, with no mark between
 * columns. The text does not tell the grid's shape, so reading needs the size and checks the
 * length against it first.
 */
#include "app/save/GridText.h"

#include "platform/storage/SaveData.h"

namespace Deepward::GridText {

namespace {

constexpr std::string_view DIGITS = "0123456789abcdef";
constexpr int FLAGS_PER_DIGIT = 4;

int ValueOf(char digit) {
    // The position is the value, so 'a' gives 10; capitals are refused.
    const std::size_t value = DIGITS.find(digit);
    if (value == std::string_view::npos) {
        throw SaveError("a map's grid holds something other than digits");
    }
    return static_cast<int>(value);
}

void RequireFit(std::string_view text, Cell size, int cellsPerDigit) {
    // Multiplied in 64 bits, so a large stored size cannot overflow. The division below rounds up:
    // 9 flags need (9 + 3) / 4 = 3 digits.
    const std::int64_t cells = std::int64_t{size.x} * size.y;
    if (size.x <= 0 || size.y <= 0 ||
        std::ssize(text) != (cells + cellsPerDigit - 1) / cellsPerDigit) {
        throw SaveError("a map's grid does not fit its size");
    }
}

} // namespace

std::string FromGrades(const Grades& grades) {
    std::string text;
    for (const auto& column : grades) {
        for (const int grade : column) {
            // Throws std::out_of_range for a grade outside 0 to 15.
            text += DIGITS.at(grade);
        }
    }
    return text;
}

Grades ToGrades(std::string_view text, Cell size) {
    RequireFit(text, size, 1);
    Grades grades(size.x, std::vector<int>(size.y));
    std::size_t index = 0;
    for (auto& column : grades) {
        for (int& grade : column) {
            grade = ValueOf(text[index++]);
        }
    }
    return grades;
}

std::string FromFlags(const Flags& flags) {
    std::string text;
    int digit = 0;
    int bit = 0;
    for (const auto& column : flags) {
        for (const bool flag : column) {
            // Flags 1, 0, 1, 1 give 1 + 4 + 8 = 13, written 'd'. A digit may span two columns.
            digit |= int{flag} << bit;
            if (++bit == FLAGS_PER_DIGIT) {
                text += DIGITS[digit];
                digit = bit = 0;
            }
        }
    }
    // Writes the last digit when the cells are no multiple of four.
    if (bit > 0) {
        text += DIGITS[digit];
    }
    return text;
}

Flags ToFlags(std::string_view text, Cell size) {
    RequireFit(text, size, FLAGS_PER_DIGIT);
    Flags flags(size.x);
    std::size_t index = 0;
    for (auto& column : flags) {
        for (int y = 0; y < size.y; ++y, ++index) {
            // Cell 6 is bit 2 of digit 1.
            const int digit = ValueOf(text[index / FLAGS_PER_DIGIT]);
            column.push_back(((digit >> (index % FLAGS_PER_DIGIT)) & 1) != 0);
        }
    }
    return flags;
}

} // namespace Deepward::GridText
