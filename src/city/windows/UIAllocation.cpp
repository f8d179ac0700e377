/*
 * Shows one row per job with its inputs, outputs and number of workers, and sends the player's
 * changes to WorkerManager. The step and reset buttons do not touch the rows themselves:
 * OnProduceModified carries the id of a job, and its handler redraws that row and the worker
 * totals. The plan buttons are redrawn directly after a click.
 */
#include "city/windows/UIAllocation.h"

#include "city/WorkerManager.h"
#include "city/windows/HoldGesture.h"
#include "city/windows/ItemGrid.h"
#include "config/DBManager.h"
#include "config/ItemDBManager.h"
#include "config/WorkerDBManager.h"
#include "core/EventManager.h"
#include "platform/ui/Controller.h"
#include "ui/bindings/City/FUIWorkerUnitCom.h"

#include <fmt/format.h>

namespace Deepward {
namespace {

using FGUI::City::FUIWorkerUnitCom;

void DescribeJob(FUIWorkerUnitCom& row, int workerId) {
    const auto& jobs = DB().WorkerDB;
    row.workerUnitCom->itemLoader->SetUrl(jobs->GetUrl(workerId));
    row.workerUnitCom->countText->SetText(jobs->GetName(workerId));

    std::string inputs;
    std::string outputs;
    for (const auto& [itemId, change] : jobs->GetProduce(workerId)) {
        const std::string& name = DB().ItemDB->GetName(itemId);
        // The sign decides the side: a change of 2 is written as "+2" among the outputs, and one
        // of -3 as "-3" among the inputs, negated first because the format already holds the
        // minus.
        if (change > 0) {
            outputs += fmt::format("{0} +{1}", name, change);
        } else {
            inputs += fmt::format("{0} -{1} ", name, -change);
        }
    }
    row.outputText->SetText("- 产出：" + outputs);
    row.inputText->SetText("- 消耗：" + (inputs.empty() ? "无" : inputs));
}

void BindStep(Button& button, const Action& step) {
    // A click and the repeat of a held button run the same step.
    button.OnClick().Set(step);
    HoldGesture::Repeat(button, step);
}

} // namespace

void UIAllocation::Awake(Handle<Node> go) {
    FUIAllocationUI::Awake(go);
    InitPlanBtns();
    InitList();
    RefreshWorkerInfo();
    allocationCom->closeBtn->OnClick().Add(this, &FUI::RemoveSelf);
    allocationCom->resetBtn->OnClick().Add(&WorkerManager::Instance(),
                                           &WorkerManager::ResetWorkers);
    EventManager::Instance().AddEventListener(EventEnum::OnProduceModified, this,
                                              &UIAllocation::OnProduceModified);
}

void UIAllocation::InitPlanBtns() {
    planBtns = {allocationCom->aPlanBtn, allocationCom->bPlanBtn, allocationCom->cPlanBtn};
    for (int plan = 0; plan < std::ssize(planBtns); ++plan) {
        // The plan is captured by value, so each button keeps its own number after the loop has
        // moved on.
        planBtns[plan]->OnClick().Add(this, [this, plan] { OnPlanBtnClick(plan); });
    }
    RefreshPlanBtns();
}

void UIAllocation::RefreshPlanBtns() {
    for (int plan = 0; plan < std::ssize(planBtns); ++plan) {
        const bool current = plan == WorkerManager::Instance().CurPlan();
        Button& button = *planBtns[plan];
        // The current plan's button takes no touches, so the plan in use cannot be picked again.
        button.SetTouchable(!current);
        button.TitleLabel().SetGrayed(!current);
        // The bool serves as the page index: 1 for the current plan, 0 for the others.
        Controller::Of(button, "selectCtrl").SetSelectedIndex(current);
    }
}

void UIAllocation::InitList() {
    // The order is taken once, when the window opens. Rows are added in this order, and RefreshCom
    // relies on row i belonging to jobs_[i].
    jobs_ = WorkerManager::Instance().SortedWorkers();
    for (const int workerId : jobs_) {
        AddCom(workerId);
        RefreshCom(workerId);
    }
}

void UIAllocation::AddCom(int workerId) {
    auto& row = Of<FUIWorkerUnitCom>(allocationCom->workerList->AddItemFromPool());
    row.self->SetName(DB().WorkerDB->GetName(workerId));
    DescribeJob(row, workerId);
    BindStep(*row.addBtn, {this, [workerId] { WorkerManager::Instance().TryAdd(workerId, 1); }});
    BindStep(*row.subBtn, {this, [workerId] { WorkerManager::Instance().TrySub(workerId, 1); }});
}

void UIAllocation::RefreshCom(int workerId) {
    const int index = PlaceOf(workerId, jobs_);
    // A negative place means that the job has no row here, so there is nothing to redraw.
    if (index >= 0) {
        auto& row = Of<FUIWorkerUnitCom>(allocationCom->workerList->ChildAt(index));
        row.countText->SetText(WorkerManager::Instance().GetWorker(workerId));
    }
}

void UIAllocation::RefreshWorkerInfo() {
    const auto [idle, total] = WorkerManager::Instance().WorkerInfo();
    allocationCom->infoText->SetText(fmt::format("民众：{0}/{1}", idle, total));
}

void UIAllocation::OnPlanBtnClick(int plan) {
    // The switch comes first, because RefreshPlanBtns asks the manager which plan is current.
    WorkerManager::Instance().SwitchPlan(plan);
    RefreshPlanBtns();
}

void UIAllocation::OnProduceModified(int workerId) {
    RefreshCom(workerId);
    RefreshWorkerInfo();
}

} // namespace Deepward
