#pragma once

#include "rogue/windows/PanelBase.h"

namespace Deepward {

/// Asks whether to stay on the map, to leave the run for later, or to give it up.
class QuitTipTPanel : public PanelBase {
protected:
    void Start() override;

private:
    void LeaveForNow();
    void BackToMap();
};

/// Asks once more before the run is given up.
class QuitTipTPanel_2 : public PanelBase {
protected:
    void Start() override;

private:
    void GiveUp();
};

} // namespace Deepward
