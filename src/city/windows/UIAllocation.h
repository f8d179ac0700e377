#pragma once

#include "ui/bindings/City/FUIAllocationUI.h"

#include <vector>

namespace Deepward {

/// Assigns the city's workers to jobs, and switches between the three stored plans.
class UIAllocation : public FGUI::City::FUIAllocationUI {
public:
    void Awake(Handle<Node> go) override;

private:
    void InitPlanBtns();
    void RefreshPlanBtns();
    void InitList();
    void AddCom(int workerId);
    void RefreshCom(int workerId);
    void RefreshWorkerInfo();
    void OnPlanBtnClick(int plan);
    void OnProduceModified(int workerId);

    std::vector<Handle<Button>> planBtns;
    /// The job of each row.
    std::vector<int> jobs_;
};

} // namespace Deepward
