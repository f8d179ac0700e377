/*
 * Keys the facility rows by id and level together; the numeric value of an OutsideType is the id,
 * so Team at level 3 has the key parts 1 and 3.
 */
#include "config/OutsideDBManager.h"

namespace Deepward {

RowKey OutsideDBManager::GetPrimaryKey(const ConfigRecords::OutsideDB& row) const {
    return JoinKey({row.id(), row.LEVEL()});
}

const ConfigRecords::OutsideDB* OutsideDBManager::GetOneRow(OutsideType type, int level) const {
    return GetOneRow(JoinKey({static_cast<int>(type), level}));
}

const ConfigRecords::OutsideDB& OutsideDBManager::GetRow(OutsideType type, int level) const {
    return GetRow(JoinKey({static_cast<int>(type), level}));
}

// The facility must have a row for level 1.
int OutsideDBManager::GetBasicOpenMax(int id) const {
    return GetRow(JoinKey({id, 1})).open_max();
}

int OutsideDBManager::GetBasicOpenMax(OutsideType type) const {
    return GetBasicOpenMax(static_cast<int>(type));
}

} // namespace Deepward
