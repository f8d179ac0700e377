#pragma once

#include <tsl/ordered_map.h>
#include <vector>

/// A map that enumerates in insertion order, also after an erase. Iterators give const entries:
/// change a value through `map[key]`, `map.at(key)` or `iterator.value()`. As in a vector,
/// inserting or erasing invalidates references.
template <class Key, class Value, class Hash = std::hash<Key>>
using OrderedMap =
    tsl::ordered_map<Key, Value, Hash, std::equal_to<Key>, std::allocator<std::pair<Key, Value>>,
                     std::vector<std::pair<Key, Value>>>;
