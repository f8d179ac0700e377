#pragma once

#include "core/ItemDic.h"

#include <cstdint>
#include <vector>

/// Arithmetic on dictionaries of counts and on the id lists that order them for display.
namespace Deepward::Counts {

/// 0 for an id without an entry.
int Of(const ItemDic& counts, int id);
int Sum(const ItemDic& counts);
/// The entries with a count above 0.
ItemDic Positive(const ItemDic& counts);

/// The nearest number that an int holds.
int Saturate(std::int64_t number);
/// A count after a change, never below 0 and never wrapped.
int Changed(int count, std::int64_t change);
/// A price or a yield of many units, which may exceed any count.
inline std::int64_t Times(int each, int units) {
    return std::int64_t{each} * units;
}

/// Inserts an id into a sorted list and returns its place.
int InsertInOrder(std::vector<int>& ids, int id, bool increasing);
std::vector<int> SortedIds(const ItemDic& counts, bool increasing);

} // namespace Deepward::Counts
