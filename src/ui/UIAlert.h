#pragma once

#include "ui/AlertPanel.h"
#include "ui/bindings/City/FUIAlertUI.h"

namespace Deepward {

/// The standard alert and confirmation.
class UIAlert : public FGUI::City::FUIAlertUI, public AlertPanel {
public:
    void Awake(Handle<Node> go) override;
};

} // namespace Deepward
