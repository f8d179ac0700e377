#pragma once

#include "rogue/windows/PanelBase.h"

namespace Deepward {

/// The bar over the trial's map: where the run stands, and the way out.
class Rogue_Panel : public PanelBase {
public:
    void RefreshInfo();
    /// Out of the way while a room is entered and during the intro scroll.
    void HideMe_m();
    void ShowMe_m();

protected:
    void Awake() override;
    void Start() override { RefreshInfo(); }

private:
    void OnExitBtnClick();

    Handle<Button> exitBtn;
};

} // namespace Deepward
