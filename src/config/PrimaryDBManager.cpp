/*
 * Keys rows by blueprint and strengthen level together. The lookups must join the parts in the
 * same order as GetPrimaryKey: blueprint 7 at level 2 is found under 7, 2 and not under 2, 7.
 */
#include "config/PrimaryDBManager.h"

namespace Deepward {

RowKey PrimaryDBManager::GetPrimaryKey(const ConfigRecords::PrimaryDB& row) const {
    return JoinKey({row.item_id(), row.strengthen_lv()});
}

const ConfigRecords::PrimaryDB* PrimaryDBManager::GetOneRow(int blueprintId,
                                                            int strengthenLevel) const {
    return GetOneRow(JoinKey({blueprintId, strengthenLevel}));
}

const ConfigRecords::PrimaryDB& PrimaryDBManager::GetRow(int blueprintId,
                                                         int strengthenLevel) const {
    return GetRow(JoinKey({blueprintId, strengthenLevel}));
}

} // namespace Deepward
