#pragma once

#include "ui/bindings/City/FUIHelpUI.h"

namespace Deepward {

/// The help menu: running the city, and battles.
class UIHelp : public FGUI::City::FUIHelpUI {
public:
    void Awake(Handle<Node> go) override;
};

} // namespace Deepward
