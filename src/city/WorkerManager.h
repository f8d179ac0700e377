#pragma once

#include "core/ConditionIndex.h"
#include "core/CountInfo.h"
#include "core/I_Manager.h"
#include "core/ItemDic.h"
#include "platform/base/SingletonTemplate.h"

namespace Deepward {

/// The city's jobs, the workers assigned to them, the stored plans and what rounds of work yield.
class WorkerManager : public SingletonTemplate<WorkerManager>, public I_Manager {
public:
    void Init() override;
    void Dispose() override;
    void ClearData();

    /// The workers of every unlocked job.
    const ItemDic& Workers() const;
    const std::vector<int>& SortedWorkers() const { return sortedWorkers; }
    int GetWorker(int workerId) const { return Workers().at(workerId); }
    int TotalWorker() const;
    int RestWorker() const { return TotalWorker() - engagedWorker; }
    /// Idle workers against all workers.
    CountInfo WorkerInfo() const { return {RestWorker(), TotalWorker()}; }

    bool TryAdd(int workerId, int num);
    bool TrySub(int workerId, int num);
    void Add(int workerId, int num);
    void Sub(int workerId, int num) { Add(workerId, -num); }
    void ResetWorkers();

    const OrderedMap<int, ItemDic>& Plans() const;
    int CurPlan() const;
    /// A job of the plan that does not fit the idle workers is left empty.
    void SwitchPlan(int tarPlan);

    /// The items that unlocked jobs make or use, by ascending id.
    const std::vector<int>& SortedProduces() const { return sortedProduces; }
    /// An item's balance per round when no input runs short.
    int GetProduce(int itemId) const { return produces.at(itemId); }
    /// The yield of many rounds at once, job by job, each limited by the stock and by what earlier
    /// jobs made. With `operating` it goes into the warehouse.
    ItemDic GetTotalProduce(int round, bool operating);

    bool CheckCondition(int workerId) const;

private:
    void InitConditions();
    void UnlockIfReady(int workerId);
    void UnlockWorker(int workerId);
    void RecordProduce(int workerId, int num);
    int AddWorkerInOrder(int workerId);
    int AddProduceInOreder(int itemId);
    void BroadcastProduceModified(int workerId);
    void BroadcastWorkerUnlock(int workerId);
    void OnConstruct(int buildingId);
    void OnNewMapUnlock(int mapId);
    void OnRoleAttributeUpdate();

    std::vector<int> sortedWorkers;
    ItemDic produces;
    std::vector<int> sortedProduces;
    ConditionIndex conditionBuildings;
    ConditionIndex conditionMaps;
    int engagedWorker = 0;
};

} // namespace Deepward
