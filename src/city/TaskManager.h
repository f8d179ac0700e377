#pragma once

#include "core/I_Manager.h"
#include "core/TaskStatus.h"
#include "platform/base/SingletonTemplate.h"

#include <map>

namespace Deepward {

/// The one chain of guiding tasks: the current task completes when its needs hold, and claiming
/// its reward starts the next.
class TaskManager : public SingletonTemplate<TaskManager>, public I_Manager {
public:
    void Init() override;
    void Dispose() override;
    void ClearData() { taskDic.clear(); }

    int CurTaskId() const;
    TaskStatus CurTaskStatus() const;
    bool HasNextTask() const { return taskDic.contains(CurTaskId()); }
    /// The caller offers this only for a complete task.
    void GetTaskReward();

private:
    void InitTaskDic();
    void ContinueCurTask();
    void StartTask(int taskId);
    void CheckNeed();
    void CompleteCurTask();
    void SetStatus(TaskStatus status);
    void OnNewItemGet(int itemId);
    void OnNewHeroRecuit(int heroId);
    void OnConstruct(int buildingId);
    void OnNewPointCapture(int pointId);

    /// The task that follows each task; the first follows 0.
    std::map<int, int> taskDic;
};

} // namespace Deepward
