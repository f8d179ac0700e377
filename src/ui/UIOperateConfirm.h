#pragma once

#include "ui/AlertPanel.h"
#include "ui/bindings/City/FUIOperateConfirmUI.h"

namespace Deepward {

/// Confirms an operation that costs something. It has no close button.
class UIOperateConfirm : public FGUI::City::FUIOperateConfirmUI, public AlertPanel {
public:
    void Awake(Handle<Node> go) override;
};

} // namespace Deepward
