/*
 * Finds entry rows by attribute, strengthen level and identify level. GetPrimaryKey and both
 * lookups must join these parts in the same order, or no stored row would match.
 */
#include "config/EntryDBManager.h"

namespace Deepward {

RowKey EntryDBManager::GetPrimaryKey(const ConfigRecords::EntryDB& row) const {
    return JoinKey({row.group(), row.strengthen_lv(), row.identify_lv()});
}

const ConfigRecords::EntryDB* EntryDBManager::GetOneRow(AttributeType type, int strengthenLevel,
                                                        int identifyLevel) const {
    // Strength at levels 0 and 1 joins 1, 0, 1.
    return GetOneRow(JoinKey({static_cast<int>(type), strengthenLevel, identifyLevel}));
}

const ConfigRecords::EntryDB& EntryDBManager::GetRow(AttributeType type, int strengthenLevel,
                                                     int identifyLevel) const {
    return GetRow(JoinKey({static_cast<int>(type), strengthenLevel, identifyLevel}));
}

} // namespace Deepward
