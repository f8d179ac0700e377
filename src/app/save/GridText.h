#pragma once

#include "platform/base/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

/// A map's grids as short texts, column by column, because all maps are written every second.
/// Reading throws SaveError when a text does not fit the size.
namespace Deepward::GridText {

using Grades = std::vector<std::vector<int>>;
using Flags = std::vector<std::vector<bool>>;

/// One hexadecimal digit a cell.
std::string FromGrades(const Grades& grades);
Grades ToGrades(std::string_view text, Cell size);

/// One hexadecimal digit for every four cells, the first in its lowest bit.
std::string FromFlags(const Flags& flags);
Flags ToFlags(std::string_view text, Cell size);

} // namespace Deepward::GridText
