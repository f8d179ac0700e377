#pragma once

#include "core/GuideContent.h"
#include "core/I_Manager.h"
#include "platform/base/Callback.h"
#include "platform/base/SingletonTemplate.h"

namespace Deepward {

/// Reveals the city's features one at a time, as buildings go up and earlier guides finish. The
/// states live in the save record and never go back; each change fires OnGuideStatusChange.
class GuideManager : public SingletonTemplate<GuideManager>, public I_Manager {
public:
    void Init() override;
    void Dispose() override;

    bool IsUnstart(GuideContent content) const;
    bool IsExecuting(GuideContent content) const;
    bool IsFinish(GuideContent content) const;

    /// Starts a guide that has not started; otherwise does nothing.
    void ExecuteGuide(GuideContent content);
    /// Finishes a guide that is executing; otherwise does nothing.
    void FinishGuide(GuideContent content);

    /// Adds that much energy to the warehouse; production supplies it.
    Callback<int> grantEnergy;

private:
    void InitGuide();
    void UpdateGuide();
    void Advance(GuideContent content, GuideStatus from, GuideStatus to);
    void OnConstruct(int buildingId);
    void OnGuideStatusChange(GuideContent content);
};

} // namespace Deepward
