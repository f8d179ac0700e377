#pragma once

#include "ui/bindings/City/FUIReturnConfirmUI.h"

namespace Deepward {

/// Asks, with a way to decline, whether to spend a scroll on going home.
class UIReturnConfirm : public FGUI::City::FUIReturnConfirmUI {
public:
    void Awake(Handle<Node> go) override;
};

} // namespace Deepward
