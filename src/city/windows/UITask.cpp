/*
 * Fills the task window from the current task's config row and status, and claims the reward on a
 * click. RefreshCom redraws the whole window at the start and again on each status event, so the
 * window keeps no task state of its own.
 */
#include "city/windows/UITask.h"

#include "city/TaskManager.h"
#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "config/TaskDBManager.h"
#include "core/EventManager.h"
#include "services/StatSDK.h"

namespace Deepward {

void UITask::Awake(Handle<Node> go) {
    FUITaskUI::Awake(go);
    RefreshCom();
    taskCom->posBtn->OnClick().Add(this, &UITask::OnPosBtnClick);
    taskCom->closeBtn->OnClick().Add(this, &FUI::RemoveSelf);
    mask->OnClick().Add(this, &FUI::RemoveSelf);
    EventManager::Instance().AddEventListener(EventEnum::OnCurTaskStatusChange, this,
                                              &UITask::RefreshCom);
}

void UITask::RefreshCom() {
    const TaskManager& tasks = TaskManager::Instance();
    const auto& task = DB().TaskDB->GetRow(tasks.CurTaskId());
    taskCom->nameText->SetText(task.name());
    taskCom->infoText->SetText(task.place_info());
    taskCom->introText->SetText(task.info());
    taskCom->itemCom->itemLoader->SetUrl(DB().ItemDB->GetUrl(task.award_item()));
    taskCom->itemCom->countText->SetText(task.award_num());

    // Complete shows an enabled button and Rewarded the same button disabled with the other
    // caption; in any other status both the image and the button are hidden.
    const bool claimable = tasks.CurTaskStatus() == TaskStatus::Complete;
    const bool claimed = tasks.CurTaskStatus() == TaskStatus::Rewarded;
    taskCom->completeImg->SetVisible(claimable || claimed);
    taskCom->posBtn->SetVisible(claimable || claimed);
    taskCom->posBtn->SetEnabled(claimable);
    taskCom->posBtn->SetTitle(claimed ? "已领取" : "领取");
}

void UITask::OnPosBtnClick() {
    // Read before the claim, since claiming can move the current task on and the statistics event
    // would then name the wrong one.
    const int taskId = TaskManager::Instance().CurTaskId();
    TaskManager::Instance().GetTaskReward();
    StatSDK::Instance().Event("DW_finish_task_" + std::to_string(taskId));
}

} // namespace Deepward
