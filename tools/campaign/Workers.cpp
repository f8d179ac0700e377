#include "campaign/Workers.h"

#include "campaign/Game.h"
#include "city/WorkerManager.h"

#include <algorithm>

namespace Deepward::Campaign::Workers {
namespace {

/// Each worker in turn goes to the job that would otherwise finish last. A job with nobody never
/// finishes, and of those the first is taken, because it may feed the others.
ItemDic ShareOut(const std::map<int, double>& shifts, int workers) {
    ItemDic crew;
    const auto finish = [&crew](const auto& job) {
        const int hands = Counts::Of(crew, job.first);
        return hands == 0 ? std::numeric_limits<double>::infinity() : job.second / hands;
    };
    for (; workers > 0; --workers) {
        ++crew[std::ranges::max_element(shifts, {}, finish)->first];
    }
    return crew;
}

} // namespace

bool Assign(const std::map<int, double>& shifts) {
    if (shifts.empty()) {
        return false;
    }
    WorkerManager& workers = WorkerManager::Instance();
    const ItemDic crew = ShareOut(shifts, workers.TotalWorker());
    const auto isInPlace = [&](const auto& job) {
        return workers.GetWorker(job.first) == job.second;
    };
    if (std::ranges::all_of(crew, isInPlace)) {
        return false;
    }
    Press(GuideContent::AllocationBtnUnlock);
    workers.ResetWorkers();
    for (const auto& [jobId, count] : crew) {
        workers.TryAdd(jobId, count);
    }
    return true;
}

} // namespace Deepward::Campaign::Workers
