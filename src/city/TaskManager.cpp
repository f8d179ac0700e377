/*
 * Leads the player along a chain of tasks, with the current id and status held in the save. A
 * started task listens for new items, heroes, buildings and points, and an event that names one of
 * its needs makes CheckNeed test them all together. Completion drops the listeners; GetTaskReward
 * then pays out and starts the follower found in taskDic, if there is one.
 */
#include "city/TaskManager.h"

#include "city/BuildManager.h"
#include "city/HeroManager.h"
#include "city/StoreManager.h"
#include "config/DBManager.h"
#include "config/HeroDBManager.h"
#include "config/ItemDBManager.h"
#include "config/TaskDBManager.h"
#include "core/EventManager.h"
#include "core/MsgManager.h"
#include "core/save/SaveManager.h"
#include "world/MapManager.h"

namespace Deepward {

namespace {

const ConfigRecords::TaskDB& CurTask() {
    return DB().TaskDB->GetRow(Saved().curTaskId);
}

// An item or hero need whose id is not in the tables counts as met, so a task can do without it;
// the building and point managers judge their own ids.
bool NeedsHold(const ConfigRecords::TaskDB& task) {
    const bool hasItem =
        !DB().ItemDB->IsItem(task.need_item()) || StoreManager::Instance().Owned(task.need_item());
    const bool hasHero = !DB().HeroDB->IsHero(task.need_hero()) ||
                         HeroManager::Instance().HasRecuited(task.need_hero());
    return hasItem && hasHero &&
           BuildManager::Instance().MeetsBuildingCondition(task.need_building()) &&
           MapManager::Instance().MeetsPointCondition(task.need_point());
}

} // namespace

void TaskManager::Init() {
    ClearData();
    InitTaskDic();
    ContinueCurTask();
}

void TaskManager::Dispose() {
    ClearData();
    EventManager::Instance().RemoveEventListeners(this);
}

void TaskManager::InitTaskDic() {
    for (const auto& row : DB().TaskDB->GetAll()) {
        // Turns the rows round to lead from a task to its follower: task 5 with unlock_task 4
        // becomes taskDic[4] = 5.
        taskDic[row.unlock_task()] = row.task_id();
    }
}

int TaskManager::CurTaskId() const {
    return Saved().curTaskId;
}

TaskStatus TaskManager::CurTaskStatus() const {
    return Saved().curTaskStatus;
}

void TaskManager::ContinueCurTask() {
    if (!DB().TaskDB->IsTask(CurTaskId())) {
        StartTask(taskDic.at(0));
    } else if (CurTaskStatus() == TaskStatus::Executing) {
        // An executing task is started again after loading because its listeners are not part of
        // the save, and its needs may hold by now.
        StartTask(CurTaskId());
    }
}

void TaskManager::StartTask(int taskId) {
    // The id is stored before the status, so a listener to the status event already reads the new
    // task.
    Saved().curTaskId = taskId;
    SetStatus(TaskStatus::Executing);
    auto& bus = EventManager::Instance();
    bus.AddEventListener(EventEnum::OnNewItemGet, this, &TaskManager::OnNewItemGet);
    bus.AddEventListener(EventEnum::OnNewHeroRecuit, this, &TaskManager::OnNewHeroRecuit);
    bus.AddEventListener(EventEnum::OnConstruct, this, &TaskManager::OnConstruct);
    bus.AddEventListener(EventEnum::OnNewPointCapture, this, &TaskManager::OnNewPointCapture);
    // Must follow the registrations: if the needs hold already, CompleteCurTask removes the
    // listeners again, while the reverse order would leave them on a finished task.
    CheckNeed();
}

void TaskManager::CheckNeed() {
    if (NeedsHold(CurTask())) {
        CompleteCurTask();
    }
}

void TaskManager::CompleteCurTask() {
    EventManager::Instance().RemoveEventListeners(this);
    SetStatus(TaskStatus::Complete);
}

void TaskManager::GetTaskReward() {
    const auto& task = CurTask();
    // Has to come before StartTask, which sets Executing for the follower; after the last task,
    // Rewarded stays.
    SetStatus(TaskStatus::Rewarded);
    StoreManager::Instance().Add(task.award_item(), task.award_num());
    MsgManager::Instance().PopupItemTip(task.award_item(), task.award_num());
    if (HasNextTask()) {
        StartTask(taskDic.at(CurTaskId()));
    }
}

void TaskManager::SetStatus(TaskStatus status) {
    Saved().curTaskStatus = status;
    EventManager::Instance().TriggerEvent(EventEnum::OnCurTaskStatusChange);
}

void TaskManager::OnNewItemGet(int itemId) {
    if (itemId == CurTask().need_item()) {
        CheckNeed();
    }
}

void TaskManager::OnNewHeroRecuit(int heroId) {
    if (heroId == CurTask().need_hero()) {
        CheckNeed();
    }
}

void TaskManager::OnConstruct(int buildingId) {
    if (buildingId == CurTask().need_building()) {
        CheckNeed();
    }
}

void TaskManager::OnNewPointCapture(int pointId) {
    if (pointId == CurTask().need_point()) {
        CheckNeed();
    }
}

} // namespace Deepward
