#pragma once

#include "config/records/TaskDB.h"

namespace Deepward {

/// The chain of tasks that leads the player on.
class TaskDBManager : public BaseTaskDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::TaskDB& row) const override;

    bool IsTask(int taskId) const;
};

} // namespace Deepward
