/*
 * Assigns workers to unlocked jobs and works out what those jobs make and use. The counts live in
 * the save, while the sorted ids, the balance per item and the number of engaged workers are
 * derived from them in Init. After that, changes to the counts of unlocked jobs pass through Add,
 * which keeps the derived values in step. Events about buildings and maps unlock jobs, and a drop
 * in the total dismisses workers.
 */
#include "city/WorkerManager.h"

#include "city/BuildManager.h"
#include "city/OutsideManager.h"
#include "city/StoreManager.h"
#include "config/DBManager.h"
#include "config/WorkerDBManager.h"
#include "core/CommonSetting.h"
#include "core/Counts.h"
#include "core/EventManager.h"
#include "core/save/SaveManager.h"
#include "platform/base/Log.h"
#include "world/MapManager.h"

#include <algorithm>

namespace Deepward {

namespace {

/// How many of the wanted shifts the inputs of a job suffice for.
int SupportedShifts(const ItemDic& balance, int wanted, const ItemDic& yieldSoFar) {
    // Kept in 64 bits, like the stock below, so that adding an earlier yield to a large stock does
    // not overflow an int.
    std::int64_t shifts = wanted;
    for (const auto& [itemId, delta] : balance) {
        if (delta < 0) {
            const std::int64_t stock = StoreManager::Instance().GetItem(itemId);
            // The earlier yield counts as stock and the division rounds down: with 10 shifts
            // wanted, 2 used per shift, 7 in stock and 4 made by earlier jobs, (7 + 4) / 2 allows
            // 5.
            shifts = std::min(shifts, (stock + Counts::Of(yieldSoFar, itemId)) / -delta);
        }
    }
    return static_cast<int>(shifts);
}

} // namespace

void WorkerManager::Init() {
    ClearData();
    InitConditions();
    for (const auto& [workerId, count] : Workers()) {
        AddWorkerInOrder(workerId);
        // Rebuilds the balances directly rather than through Add, which would count the saved
        // workers a second time.
        RecordProduce(workerId, count);
    }
    // A condition may have been met while nothing listened, so the locked jobs are tested once
    // here.
    for (const auto& row : DB().WorkerDB->GetAll()) {
        UnlockIfReady(row.id());
    }
    engagedWorker = Counts::Sum(Workers());

    auto& bus = EventManager::Instance();
    bus.AddEventListener(EventEnum::OnConstruct, this, &WorkerManager::OnConstruct);
    bus.AddEventListener(EventEnum::OnNewMapUnlock, this, &WorkerManager::OnNewMapUnlock);
    bus.AddEventListener(EventEnum::OnRoleAttributeUpdate, this,
                         &WorkerManager::OnRoleAttributeUpdate);
}

void WorkerManager::Dispose() {
    ClearData();
    EventManager::Instance().RemoveEventListeners(this);
}

void WorkerManager::ClearData() {
    sortedWorkers.clear();
    produces.clear();
    sortedProduces.clear();
    conditionBuildings.Clear();
    conditionMaps.Clear();
}

// Indexes the jobs by building and by map, so that an event tests just the jobs that name it.
// CheckCondition still asks for both, and the later of the two events unlocks the job.
void WorkerManager::InitConditions() {
    for (const auto& row : DB().WorkerDB->GetAll()) {
        conditionBuildings.Add(row.unlock_building(), row.id());
        conditionMaps.Add(row.unlock_map(), row.id());
    }
}

const ItemDic& WorkerManager::Workers() const {
    return Saved().workers;
}

int WorkerManager::TotalWorker() const {
    return OutsideManager::Instance().GetWorker();
}

bool WorkerManager::TryAdd(int workerId, int num) {
    if (RestWorker() < num) {
        return false;
    }
    Add(workerId, num);
    return true;
}

bool WorkerManager::TrySub(int workerId, int num) {
    if (GetWorker(workerId) < num) {
        return false;
    }
    Sub(workerId, num);
    return true;
}

// Also serves Sub with a negative number. The job's count, the engaged total and the item balances
// must move together; the limits are tested beforehand by TryAdd and TrySub. at() throws for a job
// that is still locked.
void WorkerManager::Add(int workerId, int num) {
    Saved().workers.at(workerId) += num;
    engagedWorker += num;
    RecordProduce(workerId, num);
    BroadcastProduceModified(workerId);
}

void WorkerManager::ResetWorkers() {
    for (const int workerId : sortedWorkers) {
        Sub(workerId, GetWorker(workerId));
    }
}

const OrderedMap<int, ItemDic>& WorkerManager::Plans() const {
    return Saved().plans;
}

int WorkerManager::CurPlan() const {
    return Saved().curplan;
}

void WorkerManager::SwitchPlan(int tarPlan) {
    if (tarPlan < 0 || tarPlan >= CommonSetting::WORKER_ALLOCATION_PLAN_COUNT) {
        return;
    }
    // The current allocation has to be stored before ResetWorkers empties it, and while CurPlan
    // still names the old plan.
    Saved().plans[CurPlan()] = Workers();
    ResetWorkers();
    const ItemDic plan = Saved().plans[tarPlan];
    for (const int workerId : sortedWorkers) {
        // Jobs are filled in sorted order, each wholly or not at all: with 5 workers and a plan of
        // 3, 4 and 2, the first job takes 3, the second fails with 2 left, and the third takes
        // those 2.
        if (const int count = Counts::Of(plan, workerId); count > 0) {
            TryAdd(workerId, count);
        }
    }
    Saved().curplan = tarPlan;
}

ItemDic WorkerManager::GetTotalProduce(int round, bool operating) {
    ItemDic yield;
    if (round <= 0) {
        return yield;
    }
    for (const int workerId : sortedWorkers) {
        if (GetWorker(workerId) < 1) {
            continue;
        }
        const ItemDic balance = DB().WorkerDB->GetProduce(workerId);
        // One worker does one shift per round, so 3 workers over 10 rounds want 30 shifts.
        const int wanted = Counts::Saturate(Counts::Times(GetWorker(workerId), round));
        // Jobs run in sorted order and see what the earlier ones made or used, so a job can live
        // on the output of one before it but not of one after it.
        const int shifts = SupportedShifts(balance, wanted, yield);
        for (const auto& [itemId, delta] : balance) {
            int& total = yield[itemId];
            total = Counts::Saturate(total + Counts::Times(delta, shifts));
        }
    }
    // The warehouse changes only after all jobs are reckoned, because SupportedShifts adds the
    // yield to the stock and would otherwise count it twice.
    if (operating) {
        for (const auto& [itemId, change] : yield) {
            StoreManager::Instance().Change(itemId, change);
        }
    }
    return yield;
}

bool WorkerManager::CheckCondition(int workerId) const {
    const auto& row = DB().WorkerDB->GetRow(workerId);
    return BuildManager::Instance().MeetsBuildingCondition(row.unlock_building()) &&
           MapManager::Instance().MeetsMapCondition(row.unlock_map());
}

void WorkerManager::UnlockIfReady(int workerId) {
    // The test for an existing entry matters, since UnlockWorker sets the count to 0 and would
    // wipe the workers of an unlocked job.
    if (!Workers().contains(workerId) && CheckCondition(workerId)) {
        UnlockWorker(workerId);
    }
}

void WorkerManager::UnlockWorker(int workerId) {
    Saved().workers[workerId] = 0;
    AddWorkerInOrder(workerId);
    // Adds no amount, but gives each item of the job an entry, so that GetProduce finds it before
    // the first worker arrives.
    RecordProduce(workerId, 0);
    BroadcastWorkerUnlock(workerId);
}

void WorkerManager::RecordProduce(int workerId, int num) {
    for (const auto& [itemId, delta] : DB().WorkerDB->GetProduce(workerId)) {
        if (!produces.contains(itemId)) {
            AddProduceInOreder(itemId);
        }
        // With 2 workers on a job that makes 3 of one item and uses 1 of another, the balances
        // move by 6 and -2; a negative number takes the same amounts back.
        produces[itemId] += num * delta;
    }
}

int WorkerManager::AddWorkerInOrder(int workerId) {
    return Counts::InsertInOrder(sortedWorkers, workerId, true);
}

int WorkerManager::AddProduceInOreder(int itemId) {
    return Counts::InsertInOrder(sortedProduces, itemId, true);
}

void WorkerManager::BroadcastProduceModified(int workerId) {
    EventManager::Instance().TriggerEvent(EventEnum::OnProduceModified, workerId);
}

void WorkerManager::BroadcastWorkerUnlock(int workerId) {
    EventManager::Instance().TriggerEvent(EventEnum::OnWorkerUnlock, workerId);
}

void WorkerManager::OnConstruct(int buildingId) {
    for (const int workerId : conditionBuildings.Of(buildingId)) {
        UnlockIfReady(workerId);
    }
}

void WorkerManager::OnNewMapUnlock(int mapId) {
    for (const int workerId : conditionMaps.Of(mapId)) {
        UnlockIfReady(workerId);
    }
}

// Taking off an armament can lower the total; the last jobs then lose their workers first.
void WorkerManager::OnRoleAttributeUpdate() {
    int overflow = -RestWorker();
    if (overflow <= 0) {
        return;
    }
    Log::Info("Overflow {0} Worker(s)", overflow);
    for (auto job = sortedWorkers.rbegin(); job != sortedWorkers.rend() && overflow > 0; ++job) {
        // With 5 workers left for 8 places the overflow is 3: a last job of 2 loses both, and the
        // job before it loses 1.
        if (const int dismissed = std::min(GetWorker(*job), overflow); dismissed > 0) {
            Sub(*job, dismissed);
            overflow -= dismissed;
        }
    }
}

} // namespace Deepward
