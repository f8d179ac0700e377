/*
 * Reads a job's row for its name, its icon and the goods that it makes and uses up. An unknown id
 * throws, except in IsWorker, which asks with GetOneRow and tests for null.
 */
#include "config/WorkerDBManager.h"

#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "config/PictureUrl.h"

namespace Deepward {

RowKey WorkerDBManager::GetPrimaryKey(const ConfigRecords::WorkerDB& row) const {
    return row.id();
}

bool WorkerDBManager::IsWorker(int workerId) const {
    return GetOneRow(workerId) != nullptr;
}

const std::string& WorkerDBManager::GetName(int workerId) const {
    return GetRow(workerId).name();
}

std::string WorkerDBManager::GetUrl(int workerId) const {
    return IconUrlOrDefault(GetRow(workerId).address());
}

ItemDic WorkerDBManager::GetProduce(int workerId) const {
    const auto& row = GetRow(workerId);
    // A job that turns 2 of item 7 into 1 of item 5 passes {5, 1} and {7, -2}. The item table has
    // to be loaded as well as this one.
    return DB().ItemDB->SumNonZero({{row.Output_res(), row.Output_res_num()},
                                    {row.Input_res1(), -row.Input_res1_num()},
                                    {row.Input_res2(), -row.Input_res2_num()},
                                    {row.Input_res3(), -row.Input_res3_num()}});
}

} // namespace Deepward
