/*
 * Keys the attribute rows by id and finds them by AttributeType, whose numeric value serves as
 * that id.
 */
#include "config/MainRoleDBManager.h"

namespace Deepward {

RowKey MainRoleDBManager::GetPrimaryKey(const ConfigRecords::MainRoleDB& row) const {
    return row.id();
}

const ConfigRecords::MainRoleDB* MainRoleDBManager::GetOneRow(AttributeType type) const {
    return GetOneRow(static_cast<int>(type));
}

const ConfigRecords::MainRoleDB& MainRoleDBManager::GetRow(AttributeType type) const {
    return GetRow(static_cast<int>(type));
}

} // namespace Deepward
