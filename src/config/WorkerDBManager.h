#pragma once

#include "config/records/WorkerDB.h"
#include "core/ItemDic.h"

namespace Deepward {

/// The jobs that workers can be given.
class WorkerDBManager : public BaseWorkerDBManager {
public:
    RowKey GetPrimaryKey(const ConfigRecords::WorkerDB& row) const override;

    bool IsWorker(int workerId) const;
    const std::string& GetName(int workerId) const;
    std::string GetUrl(int workerId) const;
    /// The net change of one round of one worker: inputs are negative.
    ItemDic GetProduce(int workerId) const;
};

} // namespace Deepward
