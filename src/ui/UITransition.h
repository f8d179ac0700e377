#pragma once

#include "ui/bindings/City/FUITransitionUI.h"

namespace Deepward {

/// The screen shown while the party travels. It stays for a fixed least time, and in its modified
/// form also until it is told whether the journey may go on.
class UITransition : public FGUI::City::FUITransitionUI {
public:
    /// A map id of 0 or less is the city.
    void StartTransition(int destMapId, const Action& onArrival);
    /// After a failure the screen stays open.
    void StartModifiedTransition(int destMapId, const Action& successCallback,
                                 const Action& onFailure);
    void SetResult(bool succeeded);

private:
    void UpdateTimer();
    void RefreshProgressBar();
    void Conclude();

    float timer = 0;
    Action callback;
    Action failureCallback;
    bool modified = false;
    std::optional<bool> success;
};

} // namespace Deepward
