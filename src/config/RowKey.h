#pragma once

#include <initializer_list>
#include <string>
#include <variant>

namespace Deepward {

/// The key of a table row: an integer or a text. A key of one kind never equals one of the other.
using RowKey = std::variant<int, std::string>;

/// The text key of a row that several columns identify: {3, 1} gives "3_1".
RowKey JoinKey(std::initializer_list<int> parts);

std::string KeyToString(const RowKey& key);

} // namespace Deepward
