#pragma once

#include "rogue/windows/PanelBase.h"

namespace Deepward {

/// Chooses the difficulty of a new run. It shows the open ones and the first that is locked.
class TrialPanel : public PanelBase {
protected:
    void Start() override;

private:
    void Show(int shown);
    void OnStartBtnClick();
    void OnEndBtnClick();

    Handle<Button> leftBtn;
    Handle<Button> rightBtn;
    int difficulty = 1;
};

} // namespace Deepward
