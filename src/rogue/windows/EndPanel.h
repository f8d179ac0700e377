#pragma once

#include "rogue/windows/PanelBase.h"

namespace Deepward {

/// The result of the run that has just ended and been paid. Its earnings count up before the
/// player may leave: at once when the count has shown both totals, or a second after it ends.
class EndPanel : public PanelBase {
protected:
    void Start() override;

private:
    void RefreshInfo();
    Routine CountUp();
    /// Shows the counts, and lets the player leave once they have reached the totals.
    void RefreshInfo_m();
    void ShowCounts();
    void Exit();
    /// After a forced quit the player never left the city.
    void ExitInCity();

    Handle<Button> exitBtn;
    int coin = 0;
    int exp = 0;
};

} // namespace Deepward
