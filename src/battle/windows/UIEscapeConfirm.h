#pragma once

#include "ui/bindings/City/FUIEscapeConfirmUI.h"

namespace Deepward {

/// Asks, while the battle is paused, whether to flee. Either answer lets the battle go on.
class UIEscapeConfirm : public FGUI::City::FUIEscapeConfirmUI {
public:
    void Awake(Handle<Node> go) override;

private:
    void Flee();
    void Resume();
};

} // namespace Deepward
