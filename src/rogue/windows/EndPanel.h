#pragma once

#include "rogue/windows/PanelBase.h"

namespace Deepward {

/// The result of the run that has just ended and been paid. Its earnings count up before the
/// player may leave.
class EndPanel : public PanelBase {
protected:
    void Start() override;

private:
    void RefreshInfo();
    Routine CountUp();
    void RefreshInfo_m();
    void Exit();
    /// After a forced quit the player never left the city.
    void ExitInCity();

    Handle<Button> exitBtn;
    int coin = 0;
    int exp = 0;
};

} // namespace Deepward
