#pragma once

#include <string>

/// Counts as the main game's windows write them.
namespace Deepward::Utils {

/// 999, 1.2K, 3M, 1.5B; the decimal is cut, never rounded.
std::string SimplifyInt(int num);
/// The Chinese numeral of 0 to 99.
std::string IntToCn(int num);

} // namespace Deepward::Utils
