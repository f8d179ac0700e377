/*
 * Keys tasks by task_id; an id counts as a task when it has a row.
 */
#include "config/TaskDBManager.h"

namespace Deepward {

RowKey TaskDBManager::GetPrimaryKey(const ConfigRecords::TaskDB& row) const {
    return row.task_id();
}

bool TaskDBManager::IsTask(int taskId) const {
    return GetOneRow(taskId) != nullptr;
}

} // namespace Deepward
